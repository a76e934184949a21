#!/bin/bash
# The pictures at the top of the README, made by the program of this tree:
# the main window with the shipped sample open at May (on a screen of Xvfb),
# and the sample's front page and its September page as the unattended export
# draws them.
#
#   scripts/readme-pictures.sh [DIR]    (default docs)
#
# The program is build/daywright (or $DAYWRIGHT). Needs Xvfb, openbox,
# xdotool, ImageMagick and poppler-utils (scripts/install-deps.sh).
set -eu
cd "$(dirname "$0")/.."
out="${1:-docs}"
program="${DAYWRIGHT:-$(pwd)/build/daywright}"
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }
mkdir -p "$out"
work="${TMPDIR:-/tmp}/daywright-readme"
rm -rf "$work"
mkdir -p "$work"
pids=()
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

# The sample with its pictures, and a profile that has started before and
# opens without the wizard.
cp -r resources/samples/month-calendar-2027.cld resources/samples/pictures "$work/"
calendar="$work/month-calendar-2027.cld"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
  XDG_CACHE_HOME="$work/home/cache"
mkdir -p "$XDG_CONFIG_HOME/Daywright"
printf '[Settings]\r\nRun Once=True\r\n[Preferences]\r\nUseWizard=False\r\n' >"$XDG_CONFIG_HOME/Daywright/Daywright.ini"

# Two of its pages.
QT_QPA_PLATFORM=offscreen "$program" "$calendar,$work/sample.pdf,,qo" 2>/dev/null
pdftoppm -png -r 50 -f 1 -l 1 -singlefile "$work/sample.pdf" "$out/sample-front-page"
pdftoppm -png -r 50 -f 10 -l 10 -singlefile "$work/sample.pdf" "$out/sample-september"

# The main window on a screen of its own, on a free display.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
openbox >/dev/null 2>&1 &
pids+=($!)
# Started in the sample's folder with its bare name, the window's title shows
# the sample's own file name ("Daywright [month-calendar-2027.cld]").
(cd "$work" && exec "$program" "$(basename "$calendar")") >/dev/null 2>&1 &
pids+=($!)
window=$(timeout 60 xdotool search --sync --name '^Daywright \[' | head -1)
[ -n "$window" ] || { echo "the main window did not open" >&2; exit 1; }
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1280 900
sleep 2
# From January on to May (Display > Go to Page > Next).
xdotool windowactivate --sync "$window" key --delay 300 ctrl+n ctrl+n ctrl+n ctrl+n
sleep 2
import -window root "$out/main-window.png"
echo "written: $out/main-window.png $out/sample-front-page.png $out/sample-september.png"
