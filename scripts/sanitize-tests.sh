#!/usr/bin/env bash
# Builds the logic and window test programs with AddressSanitizer and
# UndefinedBehaviorSanitizer (Debug, into build-asan/ or $CORVEL_ASAN_BUILD_DIR)
# and runs their tests; a sanitizer report fails the run. Extra arguments go to
# ctest. The end-to-end tests are left to ./test.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${CORVEL_ASAN_BUILD_DIR:-$top/build-asan}
"$top/scripts/install-deps.sh"
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVEL_SANITIZE=ON -DCORVEL_WERROR=$werror >/dev/null
nice cmake --build "$build" --parallel "$(nproc)" --target corvel_logic_tests corvel_ui_tests

# halt_on_error: the first report ends the test program with a failure.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$top/tests/support/lsan.supp:print_suppressions=0
cd "$build"
nice ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --label-exclude e2e "$@"
