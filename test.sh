#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: logic and window tests
# offscreen, end-to-end tests under Xvfb with openbox and xdotool.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
cd "${CORVEL_BUILD_DIR:-$top/build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
