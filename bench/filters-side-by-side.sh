#!/bin/sh
# The picture editor's 3 x 3 filters side by side with two image tools, on one
# 2048 x 2048 photograph-like picture (a seeded plasma fractal, slightly
# blurred), each on one thread:
#   ours: the filter routine over the pixel arrays (bench_filters), and the
#         whole engine call for smoothing (arrays read, filtered, written back);
#   vips: `vips conv` with the same integer mask, VIPS_CONCURRENCY=1, the
#         picture in vips's own .v format in and out;
#   ImageMagick: `convert -limit thread 1 -morphology Convolve` with the same
#         kernel, MIFF in and out.
# Prints for each filter the times and both ratios (their time over ours), then
# every core against one thread, the motion blurs and tone effects, and the
# largest difference from vips and ImageMagick inside a one-pixel frame.
# Usage: bench/filters-side-by-side.sh [build folder] (default: build).
# Needs libvips-tools, imagemagick and hyperfine (scripts/install-deps.sh).
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build}
BENCH=$(pwd)/$BUILD/bench/bench_filters
[ -x "$BENCH" ] || { echo "no benchmark at $BENCH: build first" >&2; exit 1; }
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QT_QPA_PLATFORM=offscreen

convert -size 2048x2048 -seed 7 plasma:fractal -blur 0x1 -depth 8 "$W/photo.png"
vips copy "$W/photo.png" "$W/photo.v"
convert "$W/photo.png" -depth 8 "$W/photo.miff"

# name | vips mask (width height scale offset, rows top first) | ImageMagick kernel and bias
printf '3 3 5 0\n0 1 0\n1 1 1\n0 1 0\n' > "$W/smooth.mat"
printf '3 3 5 0\n0 -1 0\n-1 9 -1\n0 -1 0\n' > "$W/sharpen.mat"
printf '3 3 1 128\n0 0 -1\n0 0 0\n1 0 0\n' > "$W/emboss.mat"
printf '3 3 1 255\n-1 -1 -1\n-1 2 1\n-1 1 1\n' > "$W/lineedge.mat"
# ImageMagick's Convolve turns the kernel by 180 degrees: these are the masks above turned.
im_kernel() {
  case $1 in
    smooth) echo "3x3: 0,0.2,0 0.2,0.2,0.2 0,0.2,0" ;;
    sharpen) echo "3x3: 0,-0.2,0 -0.2,1.8,-0.2 0,-0.2,0" ;;
    emboss) echo "3x3: 0,0,1 0,0,0 -1,0,0" ;;
    lineedge) echo "3x3: 1,1,-1 1,2,-1 -1,-1,-1" ;;
  esac
}
im_bias() {
  case $1 in emboss) echo 50.196% ;; lineedge) echo 100% ;; *) echo 0 ;; esac
}

DW_BENCH_PHOTO="$W/photo.png" DW_BENCH_OUT="$W" "$BENCH" --benchmark_format=csv 2>/dev/null > "$W/ours.csv"
ours() { grep "^\"BM_$1/$2/real_time\"" "$W/ours.csv" | cut -d, -f3; }

RUNS=${RUNS:-10}
hyperfine -N -w 2 -r "$RUNS" --export-csv "$W/copy.csv" \
  "env VIPS_CONCURRENCY=1 vips copy $W/photo.v $W/copy.v" >/dev/null 2>&1
copy_ms=$(awk -F, 'NR==2 {printf "%.2f", $2 * 1000}' "$W/copy.csv")

echo "== 3 x 3 filters on 2048 x 2048, one thread (ms; ratio = their time / ours)"
printf '%-9s %8s %8s %8s %8s %12s %10s\n' filter ours vips magick vips/ours magick/ours vips-copy
for f in smooth sharpen emboss lineedge; do
  hyperfine -N -w 2 -r "$RUNS" --export-csv "$W/$f.csv" \
    -n vips "env VIPS_CONCURRENCY=1 vips conv $W/photo.v $W/$f.v $W/$f.mat --precision integer" \
    -n magick "convert -limit thread 1 $W/photo.miff -bias $(im_bias $f) -morphology Convolve '$(im_kernel $f)' -depth 8 $W/$f.miff" \
    >/dev/null 2>&1
  vips_ms=$(awk -F, 'NR==2 {printf "%.2f", $2 * 1000}' "$W/$f.csv")
  im_ms=$(awk -F, 'NR==3 {printf "%.2f", $2 * 1000}' "$W/$f.csv")
  name=$(case $f in smooth) echo Smooth ;; sharpen) echo Sharpen ;; emboss) echo Emboss ;; lineedge) echo LineEdge ;; esac)
  o=$(ours "$name" 1)
  awk -v f="$f" -v o="$o" -v v="$vips_ms" -v m="$im_ms" -v c="$copy_ms" \
    'BEGIN {printf "%-9s %8.2f %8.2f %8.2f %8.1fx %11.1fx %10.2f\n", f, o, v, m, v / o, m / o, c}'
done
echo "(vips-copy: the same vips command copying the picture without a filter, its load and save alone)"
awk -v o="$(ours EngineSmooth 1)" 'BEGIN {printf "smoothing through the whole engine, one thread: %.2f ms\n", o}'

echo "== every core ($(nproc)) against one thread"
for b in Smooth Sharpen Emboss LineEdge RightMotionBlur LeftMotionBlur Grey Sepia DimContrast SoftVignette; do
  awk -v b="$b" -v one="$(ours $b 1)" -v all="$(ours $b 0)" \
    'BEGIN {printf "%-16s %8.2f ms one, %8.2f ms all: %.1fx\n", b, one, all, one / all}'
done

echo "== largest difference inside a one-pixel frame (levels)"
for f in smooth sharpen emboss lineedge; do
  vips crop "$W/$f.png" "$W/a.v" 1 1 2046 2046
  vips crop "$W/$f.v" "$W/b.v" 1 1 2046 2046
  convert "$W/$f.miff" -crop 2046x2046+1+1 +repage "$W/c.png"
  vips subtract "$W/a.v" "$W/b.v" "$W/d.v"; vips abs "$W/d.v" "$W/e.v"
  dv=$(vips max "$W/e.v")
  vips subtract "$W/a.v" "$W/c.png" "$W/d.v"; vips abs "$W/d.v" "$W/e.v"
  dm=$(vips max "$W/e.v")
  echo "$f: vips $dv, ImageMagick $dm"
done
