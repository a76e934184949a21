#!/bin/bash
# Reference pages of the built calendar types: one calendar of each type,
# exported through the unattended command line at 100, 150 and 300 %, the
# page pictures taken out of the PDFs and their checksums listed.
#
#   scripts/reference-pages.sh make    [DIR]   write the calendars and the list
#   scripts/reference-pages.sh compare [DIR]   export again, name the pages that differ
#   scripts/reference-pages.sh pictures [DIR]  the pages as PNGs for people to look at, in
#                                              DIR/png (default DIR: $TMPDIR/daywright-pages)
#
# DIR (default /work/refpages, or $REFPAGES) keeps the calendars, the
# photograph and the list, so a comparison draws from exactly the same input.
# The program is build/daywright of the current tree (or $DAYWRIGHT).
set -eu
cd "$(dirname "$0")/.."
mode="${1:-}"
dir="${2:-${REFPAGES:-/work/refpages}}"
program="${DAYWRIGHT:-$(pwd)/build/daywright}"
# The calendars are made from a month calendar without pictures of its own.
sample="$(pwd)/tests/fixtures/document/plain-month-calendar-2027.cld"
# TYPES: the calendar types to draw (default: the types built when the set was
# first made). VARIANT=marks draws every type with Sunday weeks, the Easter and
# Pesach marks, the promotion, shaded days and a label that hides the set
# labels, into DIR/marks unless DIR is given.
types="${TYPES:-0 1 3 8 9 15 17 21}"
variant="${VARIANT:-}"
# The pictures are of every calendar type.
[ "$mode" = pictures ] && types="${TYPES:-$(seq -s ' ' 0 29)}"
[ "$variant" = marks ] && [ -z "${2:-}" ] && dir="$dir/marks"
# Command-line options: "l" exports at 100 %, none at 150 %, "h" at 300 %.
zooms="100:l 150: 300:h"

[ "$mode" = pictures ] && [ -z "${2:-}" ] && dir="${TMPDIR:-/tmp}/daywright-pages"
case "$mode" in
  make | compare | pictures) ;;
  *)
    echo "usage: $0 make|compare|pictures [DIR]" >&2
    exit 2
    ;;
esac
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }

# One calendar of type $1 in $dir/cal/type$1.cld, made from the shipped sample.
make_calendar() {
  t=$1
  out="$dir/cal/type$t.cld"
  portrait=True
  [ "$t" = 9 ] && portrait=False
  # Type 8 reads right to left: Hebrew first, English second.
  lang=1031 charset=0 lang2=1033 charset2=0
  [ "$t" = 8 ] && lang=1037 charset=177
  # Bilingual wherever the type offers it (all built types do).
  sed -e "s/^Calender Type =.*/Calender Type =$t/" \
      -e "s/^Portrait =.*/Portrait =$portrait/" \
      -e "s/^Language=.*/Language=$lang/" \
      -e "s/^CharSet=.*/CharSet=$charset/" \
      -e "s/^British=.*/British=True/" \
      -e "s/^WeekNumbers0=.*/WeekNumbers0=True/" \
      -e "s|^Picture \([0-9]*\)=.*|Picture \1=$dir/cal/photo.jpg|" \
      "$sample" | tr -d '\r' >"$out.tmp"
  {
    echo "Bilingual=True"
    echo "Language2=$lang2"
    echo "CharSet2=$charset2"
    echo "CustomLang2=0"
    # Labels and highlights of this and the neighbouring years.
    echo "DayLabel-3-14=Pi Day"
    echo "Highlight-3-14=1"
    echo "DayLabel-7-1=Summer||starts"
    echo "Highlight-12-24=2"
    echo "DayLabelPY-12-30=Old year"
    echo "HighlightPY-12-29=1"
    echo "DayLabelNY-1-2=New year"
    echo "HighlightNY-1-3=2"
    echo "ExtraText1=Extra text||on January"
    if [ "$variant" = marks ]; then
      echo "Highlight-2-10=64"
      echo "Highlight-5-1=65"
      echo "DayLabel-5-1=Own--label||second||third||fourth||fifth||sixth"
      echo "DayLabel-12-25=Boxing--"
    fi
  } >>"$out.tmp"
  if [ "$variant" = marks ]; then
    sed -i -e "s/^SundayStart=.*/SundayStart=True/" -e "s/^Pesach=.*/Pesach=True/" \
        -e "s/^Promotion=.*/Promotion=True/" -e "s/^Christian=.*/Christian=True/" \
        -e "s/^WeekNumbers0=.*/WeekNumbers0=False/" -e "s/^WeekNumbers1=.*/WeekNumbers1=True/" "$out.tmp"
  fi
  sed 's/$/\r/' "$out.tmp" >"$out"
  rm -f "$out.tmp"
}

# Exports every calendar at every zoom into $1 and writes the checksums of
# the page pictures to $2 ("type zoom page checksum").
export_all() {
  work=$1 list=$2
  : >"$list"
  home="$work/home"
  mkdir -p "$home/config" "$home/data"
  for t in $types; do
    for z in $zooms; do
      pct=${z%%:*} letters=${z#*:}
      pdf="$work/type$t-$pct.pdf"
      rm -f "$pdf"
      if ! HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen \
          "$program" "$dir/cal/type$t.cld,$pdf,,qo$letters" >/dev/null 2>&1 || [ ! -s "$pdf" ]; then
        echo "type $t at $pct %: the export failed" >&2
        echo "$t $pct - export-failed" >>"$list"
        continue
      fi
      pages="$work/type$t-$pct"
      rm -rf "$pages"
      mkdir -p "$pages"
      pdfimages -j "$pdf" "$pages/p"
      n=0
      for f in "$pages"/p-*; do
        n=$((n + 1))
        echo "$t $pct $n $(sha256sum "$f" | cut -d' ' -f1)" >>"$list"
      done
      rm -rf "$pages" "$pdf"
    done
  done
}

make_calendars() {
  mkdir -p "$dir/cal"
  # A photograph-like picture: soft noise, a sky gradient and a few shapes.
  convert -size 1600x1067 -seed 25 plasma:green-blue -blur 0x3 \
      \( -size 1600x1067 gradient:'#8ab4e8-#2a4a1a' \) -compose multiply -composite \
      -fill '#e8c070' -draw 'circle 1200,250 1290,250' -quality 90 "$dir/cal/photo.jpg"
  for t in $types; do make_calendar "$t"; done
}

if [ "$mode" = pictures ]; then
  make_calendars
  home="$dir/home"
  mkdir -p "$home/config" "$home/data" "$dir/png"
  for t in $types; do
    pdf="$dir/type$t.pdf"
    rm -f "$pdf"
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen \
        "$program" "$dir/cal/type$t.cld,$pdf,,qol" >/dev/null 2>&1 || true
    if [ -s "$pdf" ]; then
      pdftoppm -r 72 -png "$pdf" "$dir/png/type$t"
    else
      echo "type $t: the export failed" >&2
    fi
    rm -f "$pdf"
  done
  rm -rf "$home"
  echo "pages of types $types in $dir/png"
  exit 0
fi

if [ "$mode" = make ]; then
  make_calendars
  export_all "$dir/work" "$dir/pages.txt"
  rm -rf "$dir/work"
  echo "references: $(wc -l <"$dir/pages.txt") pages listed in $dir/pages.txt"
  exit 0
fi

[ -s "$dir/pages.txt" ] || { echo "no references in $dir: run '$0 make' from main first" >&2; exit 1; }
export_all "$dir/compare" "$dir/compare.txt"
rm -rf "$dir/compare"
if cmp -s "$dir/pages.txt" "$dir/compare.txt"; then
  echo "equal: all $(wc -l <"$dir/pages.txt") pages"
  exit 0
fi
echo "pages that differ (type zoom page):"
join -j 1 -a 1 -a 2 -e missing -o 0,1.2,2.2 \
    <(awk '{print $1"/"$2"/"$3, $4}' "$dir/pages.txt" | sort) \
    <(awk '{print $1"/"$2"/"$3, $4}' "$dir/compare.txt" | sort) 2>/dev/null |
  awk '$2 != $3 {split($1, k, "/"); print "  type " k[1] " at " k[2] " %, page " k[3]}' | sort -V
exit 1
