#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor (arguments are files to open).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
exec "${CORVEL_BUILD_DIR:-$top/build}/corvel" "$@"
