#!/usr/bin/env bash
# Configures (once) and builds everything into build/ (or $CORVEL_BUILD_DIR).
# Under CI (the variable CI set) warnings are errors.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${CORVEL_BUILD_DIR:-$top/build}
if [ -n "${CI:-}" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVEL_WERROR=ON
elif [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"
