#!/usr/bin/env bash
# Builds the core test programs with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs them; any sanitizer report fails the run. The window-heavy areas
# (app, basic, queries) are left to the ordinary build to keep CI within its time.
set -euo pipefail
cd "$(dirname "$0")/.."
areas=(data tools finance documents)
# -O1 with line tables: readable stacks at a fraction of the -O2 -g compile time.
cmake -S . -B build-asan -G Ninja -DVKRSJ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build build-asan --target "${areas[@]/#/test_}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -R "^($(IFS='|'; echo "${areas[*]}"))\$"
