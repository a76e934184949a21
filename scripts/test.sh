#!/bin/sh
# Installs the Debian packages, builds Daywright and runs every test.
#   scripts/test.sh             the normal build (build/)
#   scripts/test.sh --sanitize  the same tests built with AddressSanitizer and
#                               UndefinedBehaviorSanitizer (build-asan/); the
#                               first error ends the test that hit it
#   scripts/test.sh --tsan      the tests of page drawing, export, the canvas,
#                               the platform services and the pictures built
#                               with ThreadSanitizer (clang, build-tsan/); the
#                               first data race ends the test that hit it. The
#                               thread tests run twice: with TZ pinned and, as
#                               system-tz.*, with TZ unset as users run it
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh
if [ "$1" = "--sanitize" ]; then
  # Allocation stacks are unwound in full (fast_unwind_on_malloc=0): libraries
  # without frame pointers (SANE) would otherwise hide the caller that
  # scripts/lsan.supp names. strndup is not intercepted: libxkbcommon (the X11
  # keyboard map under Xvfb) passes it buffers that hold no terminator within
  # the length, which the interceptor reads one byte beyond.
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0:intercept_strndup=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDAYWRIGHT_SANITIZE=ON -DDAYWRIGHT_BENCH=OFF
  cmake --build build-asan
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 900
elif [ "$1" = "--tsan" ]; then
  # Qt and the other libraries are not built with the sanitizer: the reports
  # that come from them are suppressed in scripts/tsan.supp, each with its reason.
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp:print_suppressions=0"
  CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDAYWRIGHT_TSAN=ON \
    -DDAYWRIGHT_BENCH=OFF
  cmake --build build-tsan
  ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" --timeout 900
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build
  ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600
fi
