#!/bin/sh
# check-first-start-windows.sh PROGRAM: on an X display with a window manager,
# from a fresh profile, the first start's file association boxes open over the
# start window and the wizard over the main window, each centred on its window
# (within 50 pixels: their title bars differ), never at the screen's corner
# where the window manager puts a window it is not told the place of; the
# wizard cancelled, the program goes on with its main window. Runs
# itself on an X server of its own (window-checks.sh). Exit status 77: a tool is missing
# (a failure under CI).
set -u
program=$1
. "$(dirname "$0")/window-checks.sh"

# The centre of a shown window: "X Y".
centre() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}

# Says whether the window named $1 (id $2) is centred on the one named $3 (id $4).
centred_on() {
  set -- "$1" "$(centre "$2")" "$3" "$(centre "$4")"
  dx=$((${2% *} - ${4% *})) dy=$((${2#* } - ${4#* }))
  [ "${dx#-}" -le 50 ] && [ "${dy#-}" -le 50 ] && return 0
  echo "$1 (centre $2) is not over $3 (centre $4)"
  return 1
}

start_program "$work/home" "$work/program.log"
fail=0
# The association's boxes (a question first where another program has the
# file type): each over the start window, answered with its default button.
# The first comes while the program loads (a minute for a sanitizer's build),
# the next within seconds of the answer.
boxes=0
while box=$(window 'File Association$' $([ $boxes = 0 ] && echo 60 || echo 10)); do
  name=$(xdotool getwindowname "$box")
  if start=$(program_window start 0); then
    centred_on "$name" "$box" "the start window" "$start" || fail=1
  else
    echo "$name came without the start window"; fail=1
  fi
  boxes=$((boxes + 1))
  press "$box" Return || fail=1
  i=0
  while shown 'File Association$' "$box" && [ $i -lt 50 ]; do
    sleep 0.2; i=$((i + 1))
  done
  [ $boxes -lt 2 ] || break
done
[ $boxes -gt 0 ] || { echo "the file association box did not come"; fail=1; }
if ! main=$(main_window); then
  echo "the main window did not come"; fail=1
elif ! wizard=$(window '^Calendar Creation Wizard$'); then
  echo "the wizard did not come"; fail=1
else
  centred_on "the wizard" "$wizard" "the main window" "$main" || fail=1
  # Cancel leaves the program running with its main window.
  press "$wizard" Escape || fail=1
  i=0
  while kill -0 "$app" 2>/dev/null && [ $i -lt 25 ]; do sleep 0.2; i=$((i + 1)); done
  if ! kill -0 "$app" 2>/dev/null; then
    echo "the program ended when the wizard was cancelled"; fail=1
  elif ! shown '^Daywright$' "$main"; then
    echo "the main window went with the wizard"; fail=1
  fi
fi
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
exit $fail
