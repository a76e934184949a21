#!/bin/bash
# Draws the pictures of the shipped sample calendar: a front page and twelve
# months, each a landscape of three mountain ridges under a sky in the colours
# of its season, as 1600 x 1200 JPEGs. The same seed gives the same pictures.
#
#   scripts/sample-pictures.sh [SEED] [DIR]    (default 2027, resources/samples/pictures)
#
# Needs ImageMagick (scripts/install-deps.sh). The pictures are committed: run
# this only to draw them anew.
set -eu
cd "$(dirname "$0")/.."
seed="${1:-2027}"
dir="${2:-resources/samples/pictures}"
mkdir -p "$dir"
W=1600 H=1200

# The polygon of a ridge across the picture, by midpoint displacement: its mean
# height $2 (pixels from the top) and its roughness $3 (pixels), from seed $1.
ridge() {
  awk -v seed="$1" -v base="$2" -v rough="$3" -v w=$W -v h=$H 'BEGIN {
    srand(seed); n = 256
    y[0] = base + (rand() - 0.5) * rough; y[n] = base + (rand() - 0.5) * rough
    for (step = n; step > 1; step /= 2)
      for (i = 0; i < n; i += step) y[i + step / 2] = (y[i] + y[i + step]) / 2 + (rand() - 0.5) * rough * step / n
    printf "0,%d", h
    for (i = 0; i <= n; ++i) printf " %d,%d", i * w / n, y[i]
    printf " %d,%d\n", w, h
  }'
}

# picture NAME N SKY SUN RIDGE1 RIDGE2 RIDGE3 CLOUDS: sky as "top-horizon",
# the sun (or moon) colour, the ridges from the farthest, the clouds' strength
# in per cent. N moves the sun and varies the seed.
picture() {
  local name=$1 n=$2 sky=$3 sun=$4 far=$5 mid=$6 near=$7 clouds=$8
  local s=$((seed * 16 + n))
  local sx=$((300 + (s * 389) % 1000)) sy=$((180 + (s * 131) % 260))
  convert -size ${W}x${H} gradient:"$sky" \
    \( -size ${W}x${H} -seed "$s" plasma:grey50-grey50 -colorspace gray -blur 0x12 -level 40%,90% \) \
    -compose screen -define compose:args="$clouds" -composite \
    -fill "$sun" -draw "circle $sx,$sy $((sx + 55)),$sy" \
    -fill "$far" -draw "polygon $(ridge "$s" 560 700)" \
    -fill "$mid" -draw "polygon $(ridge $((s + 1)) 740 420)" \
    -fill "$near" -draw "polygon $(ridge $((s + 2)) 920 260)" \
    \( -size ${W}x${H} -seed $((s + 3)) plasma:grey50-grey50 -colorspace gray -blur 0x1 \) \
    -compose softlight -composite -strip -quality 82 "$dir/$name.jpg"
  echo "$dir/$name.jpg"
}

# One picture a row: name, number, sky, sun, the three ridges, clouds.
while read -r name n sky sun far mid near clouds; do
  picture "$name" "$n" "$sky" "$sun" "$far" "$mid" "$near" "$clouds"
done <<'ROWS'
front 0 #2b3a6b-#f2a65a #ffd89a #6a5a7a #43375a #221c30 20
01-january 1 #9db8d8-#eef2f6 #fbfbf4 #aebdcc #dfe6ee #f2f5f8 25
02-february 2 #7f9cc0-#dfe6ee #f6f4ea #9aa8b8 #c8d0da #4d5c4a 30
03-march 3 #6e9ad6-#d6e4f0 #fff6dc #95a5b8 #7d9a6a #5b7a42 35
04-april 4 #5d8fd0-#e0ecf4 #fff4d0 #a0b0c4 #86b06a #5f9a48 40
05-may 5 #4f86d0-#e8f0e0 #fff2c0 #9ab0c8 #6fa050 #c8b838 30
06-june 6 #3d7ad0-#cfe3f5 #fff0b0 #8aa0bc #5f9550 #3d6b30 25
07-july 7 #3570c8-#f0e6c8 #fff0a8 #a7b2c0 #7a9a50 #b8a060 15
08-august 8 #4a7cc4-#f4dcb0 #ffe8a0 #a89fb0 #c09a58 #7a5a30 20
09-september 9 #5a86c0-#f0d8b8 #ffe4b0 #9aa0b0 #a08a4a #6a5a30 30
10-october 10 #6a88b0-#f0c890 #ffd890 #9a90a0 #c07838 #8a4a20 35
11-november 11 #707c90-#c8c0b8 #e8e4dc #8a8a94 #6a6058 #4a4038 45
12-december 12 #0c1838-#4a5a88 #f0f0e0 #3a4868 #c8d0e0 #e0e6f0 10
ROWS
