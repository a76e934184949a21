#!/bin/sh
# The picture editor's turns and flips of a 2048 x 2048 picture beside the
# image tool's -rotate 90/180/270, -rotate 30, -flop and -flip of the same
# size, both on one core (the tool with MAGICK_THREAD_LIMIT=1); prints each
# time and the ratio editor / tool. The tool's times include reading its input
# (a memory-mapped cache file), shown on its own as well.
# Usage: bench/transforms-side-by-side.sh [build folder] (default: build).
# Needs hyperfine and imagemagick (scripts/install-deps.sh).
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build}
BENCH=$(pwd)/$BUILD/bench/bench_transforms
[ -x "$BENCH" ] || { echo "no benchmark at $BENCH: build first" >&2; exit 1; }
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export MAGICK_THREAD_LIMIT=1
convert -size 2048x2048 gradient:red-blue -swirl 90 "$W/in.mpc"

taskset -c 0 "$BENCH" --benchmark_format=csv 2>/dev/null | grep '^"BM_' >"$W/ours.csv"
ours() { awk -F, -v n="\"BM_$1\"" '$1 == n {print $3}' "$W/ours.csv"; }

tool() { # mean milliseconds of the tool with these arguments
  hyperfine -N -w 2 -r ${RUNS:-10} --export-csv "$W/t.csv" "taskset -c 0 convert $W/in.mpc $1 null:" >/dev/null 2>&1
  awk -F, 'NR == 2 {printf "%.1f", $2 * 1000}' "$W/t.csv"
}
echo "read alone: $(tool '') ms"
printf "%-22s %10s %10s %8s\n" command "editor ms" "tool ms" ratio
for pair in "CommandRotate90:-rotate 90" "CommandRotate180:-rotate 180" "CommandRotate270:-rotate 270" \
            "CommandFlipHorizontally:-flop" "CommandFlipVertically:-flip" "CommandRotateOther30:-rotate 30"; do
  name=${pair%%:*} args=${pair#*:}
  a=$(ours "$name") b=$(tool "$args")
  awk -v n="$name" -v a="$a" -v b="$b" 'BEGIN {printf "%-22s %10.1f %10.1f %8.2f\n", n, a, b, a / b}'
done
echo "routines alone: DIB_Rotate90 $(ours DibRotate90) ms, engine any-angle turn by 30 degrees $(ours RoutineRotateAny30) ms"
