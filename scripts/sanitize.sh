#!/usr/bin/env bash
# Builds the logic below the windows with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs its tests (test_core): a memory error or undefined behaviour
# fails the run. The windows are left out to keep CI's time on a small machine.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-asan -G Ninja -DVKRSJ_SANITIZE=ON "${launcher[@]}" -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="-O1 -g1" -DCMAKE_C_FLAGS="-O1 -g1" >/dev/null
cmake --build build-asan --target test_core
# Qt keeps its singletons to the end of the process: leaks are not reported.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -R '^core$'
