#!/bin/sh
# Builds the libFuzzer targets (clang, in build-fuzz) and runs them.
#   scripts/fuzz.sh [target|all] [seconds]
# target: a reader name (ini, codepage ...) or "all" (the default); seconds:
# how long each target runs (default 30). Up to FUZZ_PARALLEL targets (default
# 4) run at once, one core each. FUZZ_ARGS adds libFuzzer options (for
# example "-runs=10000000"); ASAN_OPTIONS and UBSAN_OPTIONS add to the
# script's own. New inputs that reach new code are kept in
# build-fuzz/corpus/<target>; a crash is saved in build-fuzz/artifacts/<target>
# and makes the script fail. tests/fuzz/corpus/<target> is only read.
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
target=${1:-all}
seconds=${2:-30}
parallel=${FUZZ_PARALLEL:-4}
build=${FUZZ_BUILD_DIR:-build-fuzz}

mkdir -p "$build"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDAYWRIGHT_FUZZ=ON -DDAYWRIGHT_BENCH=OFF >"$build/configure.log" 2>&1 || {
  cat "$build/configure.log"; exit 1; }
if [ "$target" = all ]; then
  cmake --build "$build" --target daywright_fuzzers -- -j "${FUZZ_BUILD_JOBS:-6}"
  targets=$(ls tests/fuzz/corpus)
else
  [ -d "tests/fuzz/corpus/$target" ] || { echo "no fuzz target '$target' (tests/fuzz/corpus/$target is missing)"; exit 2; }
  cmake --build "$build" --target "fuzz_$target" -- -j "${FUZZ_BUILD_JOBS:-6}"
  targets=$target
fi

# Options given in the environment come last and win.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

run_one() {
  t=$1
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  # Optional per target: a dictionary (<target>.dict) and libFuzzer options
  # (<target>.options, one line).
  extra=""
  [ -f "tests/fuzz/$t.dict" ] && extra="-dict=tests/fuzz/$t.dict"
  [ -f "tests/fuzz/$t.options" ] && extra="$extra $(cat "tests/fuzz/$t.options")"
  # shellcheck disable=SC2086
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" $extra $FUZZ_ARGS \
    "$build/corpus/$t" "tests/fuzz/corpus/$t" >"$build/fuzz-$t.log" 2>&1
}

pids=""
running=0
for t in $targets; do
  ( if run_one "$t"; then echo ok >"$build/fuzz-$t.status"; else echo failed >"$build/fuzz-$t.status"; fi ) &
  pids="$pids $!"
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then wait $pids; pids=""; running=0; fi
done
wait $pids

failed=0
passed=0
failures=0
for t in $targets; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$t.log" | tail -n 1)
  secs=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/fuzz-$t.log" | tail -n 1)
  status=$(cat "$build/fuzz-$t.status")
  echo "fuzz $t: $status, ${runs:-?} runs, ${secs:-?} runs/s"
  if [ "$status" = ok ]; then
    passed=$((passed + 1))
  else
    failed=1
    failures=$((failures + 1))
    tail -n 60 "$build/fuzz-$t.log"
    ls "$build/artifacts/$t"
  fi
done
echo "fuzz: $passed passed, $failures failed"
exit $failed
