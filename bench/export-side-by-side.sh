#!/bin/bash
# The unattended export and the start, whole processes side by side with their
# yardsticks, in one run: each pair is run alternately (RUNS pairs, default
# 15) and the medians are compared.
#   13-page month calendar to PDF at 150 % and 300 % against
#     `pcal -P a4 2027 | ps2pdf - out.pdf`;
#   the same calendar with a 4000 x 3000 JPEG on every month (and its peak
#     memory) against the same pcal run;
#   the 54-page week planner (type 11) against `pcal -P a4 1 2027 54 | ps2pdf`
#     (memory against the page count: bench_pictures' week planners below);
#   the same week planner with a 4000 x 3000 JPEG of its own on each of its 54
#     pages at 300 % (and its peak memory) against the same pcal run;
#   the unattended open-and-quit ("<calendar>,,,q") and the start to the first
#     page drawn, then exit (bench_startup --first-page) against a Qt widgets
#     program that paints one window once (bench_qt_floor).
# Then the picture benchmarks (bench_pictures) when built.
# Usage: bench/export-side-by-side.sh [build folder] (default: build). Needs
# pcal, ghostscript, time and imagemagick (scripts/install-deps.sh).
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build}
BIN=$(pwd)/$BUILD/daywright
FLOOR=$(pwd)/$BUILD/bench/bench_qt_floor
STARTUP=$(pwd)/$BUILD/bench/bench_startup
RUNS=${RUNS:-15}
for p in "$BIN" "$FLOOR" "$STARTUP"; do [ -x "$p" ] || { echo "no program at $p: build first" >&2; exit 1; }; done
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
# One program state for every run, made by a first run (folders, settings).
export HOME=$W/home XDG_CONFIG_HOME=$W/home/.config XDG_DATA_HOME=$W/home/.local/share QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
SAMPLE=$(pwd)/tests/fixtures/document/plain-month-calendar-2027.cld
LOGO=$(pwd)/resources/dw_logo.png
"$BIN" "$SAMPLE,$W/warm.pdf,,qo" 2>/dev/null

# Seconds of one run of the command (its output dropped).
seconds() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
  echo "$start $EPOCHREALTIME" | awk '{printf "%.6f\n", $2 - $1}'
}
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# Peak resident memory of one run, in MiB.
peak() { /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1 | awk '{printf "%.0f", $1 / 1024}'; }

ROWS=$W/rows
: >"$ROWS"
# row NAME TARGET PEAK -- COMMAND... -- PEER COMMAND...: RUNS alternating pairs.
row() {
  local name=$1 target=$2 mem=$3
  shift 3
  [ "$1" = -- ] && shift
  local a=() b=()
  while [ "$1" != -- ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  : >"$W/a" && : >"$W/b"
  seconds "${a[@]}" >/dev/null && seconds "${b[@]}" >/dev/null  # warm-up
  for _ in $(seq "$RUNS"); do
    seconds "${a[@]}" >>"$W/a"
    seconds "${b[@]}" >>"$W/b"
  done
  local ta tb
  ta=$(median <"$W/a")
  tb=$(median <"$W/b")
  [ "$mem" = peak ] && mem="$(peak "${a[@]}") MiB" || mem=-
  printf '%s|%.3f s|%s|%.3f s|%.2f|%s\n' "$name" "$ta" "$mem" "$tb" "$(echo "$ta $tb" | awk '{print $1 / $2}')" \
    "$target" >>"$ROWS"
  echo "measured: $name" >&2
}

pcal_year() { pcal -P a4 2027 | ps2pdf - "$W/pcal.pdf"; }
pcal_weeks() { pcal -P a4 1 2027 54 | ps2pdf - "$W/pcal.pdf"; }

# The calendar with a 4000 x 3000 JPEG of its own on every month.
convert -size 4000x3000 -seed 7 plasma:fractal -blur 0x1 -quality 92 "$W/photo.jpg"
: >"$W/photo.cld"
while IFS= read -r line; do
  case "$line" in
    Picture\ [1-9]=* | Picture\ 1[0-2]=*)
      n=${line#Picture }
      n=${n%%=*}
      cp "$W/photo.jpg" "$W/photo$n.jpg"
      printf 'Picture %s=%s\r\n' "$n" "$W/photo$n.jpg" >>"$W/photo.cld"
      ;;
    *) printf '%s\n' "$line" >>"$W/photo.cld" ;;
  esac
done < <(sed "s|^Picture 0=.*|Picture 0=$LOGO\r|" "$SAMPLE")
# The week planner: the same calendar as type 11.
sed -e 's/^Calender Type =.*/Calender Type =11\r/' -e "s|^Picture 0=.*|Picture 0=$LOGO\r|" "$SAMPLE" >"$W/weeks.cld"
# The week planner with a photograph of its own on each page (slots 0-53):
# the photograph above, moved by an offset of the page's seed.
seq 0 53 | xargs -P 4 -I{} sh -c 'convert "$1/photo.jpg" -roll +$(($2 * 733 % 4000))+$(($2 * 419 % 3000)) \
  -quality 92 "$1/week$2.jpg"' - "$W" {}
{
  sed -e 's/^Calender Type =.*/Calender Type =11\r/' -e '/^Picture [0-9]*=/d' "$SAMPLE"
  for n in $(seq 0 53); do printf 'Picture %s=%s\r\n' "$n" "$W/week$n.jpg"; done
} >"$W/weekphotos.cld"

row "13-page month -> PDF, 150 %" "<= 0.45" peak -- "$BIN" "$SAMPLE,$W/out.pdf,,qo" -- pcal_year
row "the same at 300 % (qoh)" "<= 0.7" peak -- "$BIN" "$SAMPLE,$W/out.pdf,,qoh" -- pcal_year
row "12 photographs 4000x3000, 150 %" "<= 0.8, peak <= 200 MiB" peak -- "$BIN" "$W/photo.cld,$W/out.pdf,,qo" -- pcal_year
row "54-page week planner (type 11)" "<= 0.4, memory flat" peak -- "$BIN" "$W/weeks.cld,$W/out.pdf,,qo" -- pcal_weeks
row "week planner, 54 photographs 4000x3000, 300 %" "<= 2.0, peak <= 320 MiB" peak -- \
  "$BIN" "$W/weekphotos.cld,$W/out.pdf,,qoh" -- pcal_weeks
row "open the calendar and quit (,,,q)" "<= 1.1" peak -- "$BIN" "$SAMPLE,,,q" -- "$FLOOR"
row "start to first page drawn, then exit" "<= 1.6" peak -- "$STARTUP" --first-page -- "$FLOOR"

echo
echo "| case | daywright | peak | peer or floor | ratio | target |"
echo "|---|---|---|---|---|---|"
awk -F'|' '{printf "|"; for (i = 1; i <= NF; ++i) printf " %s |", $i; print ""}' "$ROWS"
echo "(peers: pcal -P a4 2027 | ps2pdf, pcal -P a4 1 2027 54 | ps2pdf; floor: bench_qt_floor; medians of $RUNS alternating pairs)"

if [ -x "$BUILD/bench/bench_pictures" ]; then
  echo
  echo "== month page with a 12-megapixel picture at 100 %"
  "$BUILD/bench/bench_pictures" --benchmark_filter=MonthPage 2>/dev/null | grep BM_
  echo "== documents of 12-megapixel pages at 150 %"
  for n in 13 53; do "$BUILD/bench/bench_pictures" --benchmark_filter="PdfPages12MP_150/$n/" 2>/dev/null | grep BM_; done
  echo "== week planners of 12-megapixel pages at 150 %"
  for n in 13 53; do "$BUILD/bench/bench_pictures" --benchmark_filter="WeekPdf12MP_150/$n/" 2>/dev/null | grep BM_; done
fi
