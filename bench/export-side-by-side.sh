#!/bin/sh
# The unattended export side by side with a text-only peer, and with pictures:
#   1. the shipped 13-page month calendar (no pictures) to PDF at 150 % against
#      `pcal -P a4 2027 | ps2pdf - out.pdf`, run alternately; prints the ratio;
#   2. the same calendar with a 4000 x 3000 JPEG on every page: time and peak
#      memory of the whole run;
#   3. the picture benchmarks (bench_pictures): redraws of a month page with a
#      12-megapixel picture, and 13- and 53-page documents (time per page, peak
#      memory), each document case in a process of its own.
# Usage: bench/export-side-by-side.sh [build folder] (default: build). Needs
# pcal, ghostscript, hyperfine, time and imagemagick (scripts/install-deps.sh).
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build}
BIN=$(pwd)/$BUILD/daywright
[ -x "$BIN" ] || { echo "no program at $BIN: build first" >&2; exit 1; }
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
# One program state for every run, made by a first run (folders, settings).
export HOME=$W/home XDG_CONFIG_HOME=$W/home/.config XDG_DATA_HOME=$W/home/.local/share QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
SAMPLE=$(pwd)/resources/samples/month-calendar-2027.cld
"$BIN" "$SAMPLE,$W/warm.pdf,,qo" 2>/dev/null

echo "== 13-page month calendar without pictures, PDF at 150 %"
hyperfine -N -w 3 -r ${RUNS:-20} --export-csv "$W/plain.csv" \
  -n daywright "$BIN $SAMPLE,$W/out.pdf,,qo" \
  -n pcal "sh -c 'pcal -P a4 2027 | ps2pdf - $W/pcal.pdf'" 2>/dev/null | grep -E "^Bench|Time|Range"
awk -F, 'NR==2 {a=$2} NR==3 {b=$2} END {printf "ratio daywright / pcal+ps2pdf: %.2f (%.3f s against %.3f s)\n", a/b, a, b}' "$W/plain.csv"

echo "== the same calendar with a 4000 x 3000 JPEG on every page"
convert -size 4000x3000 -seed 7 plasma:fractal -blur 0x1 -quality 92 "$W/photo.jpg"
sed -e 's/^Picture \([0-9]\)=.*/Picture \1=PHOTO/' -e 's/^Picture \(1[0-2]\)=.*/Picture \1=PHOTO/' "$SAMPLE" > "$W/photo.tmp"
i=0
: > "$W/photo.cld"
while IFS= read -r line; do
  case "$line" in
    *=PHOTO) cp "$W/photo.jpg" "$W/photo$i.jpg"; echo "${line%PHOTO}$W/photo$i.jpg" >> "$W/photo.cld"; i=$((i + 1)) ;;
    *) printf '%s\n' "$line" >> "$W/photo.cld" ;;
  esac
done < "$W/photo.tmp"
hyperfine -N -w 2 -r ${RUNS:-20} "$BIN $W/photo.cld,$W/out.pdf,,qo" 2>/dev/null | grep -E "Time|Range"
/usr/bin/time -f "peak RSS %M KiB, %e s" "$BIN" "$W/photo.cld,$W/out.pdf,,qo" 2>&1 | grep "peak RSS"

if [ -x "$BUILD/bench/bench_pictures" ]; then
  echo "== month page with a 12-megapixel picture at 100 %"
  "$BUILD/bench/bench_pictures" --benchmark_filter=MonthPage 2>/dev/null | grep BM_
  echo "== documents of 12-megapixel pages at 150 %"
  for n in 13 53; do "$BUILD/bench/bench_pictures" --benchmark_filter="PdfPages12MP_150/$n/" 2>/dev/null | grep BM_; done
  echo "== week planners of 12-megapixel pages at 150 %"
  for n in 13 53; do "$BUILD/bench/bench_pictures" --benchmark_filter="WeekPdf12MP_150/$n/" 2>/dev/null | grep BM_; done
fi
