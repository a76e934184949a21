#!/bin/sh
# check-exit-ends-program.sh PROGRAM: on an X display with a window manager,
# from a fresh profile, the program ends when its main window closes, with the
# help window still open: File > Exit with the help window shown and with it
# minimised, and the window manager's close of the main window. Runs itself
# on an X server of its own (window-checks.sh). Exit status 77: a tool is missing (a
# failure under CI).
set -u
program=$1
. "$(dirname "$0")/window-checks.sh"

# Sends keys to the main window, again (at most three times) while the window
# named by the pattern is not there (gone, for "!pattern"): a busy machine may
# miss a key sent before the menu opened.
until_window() {
  pattern=$1 target=$2
  shift 2
  for try in 1 2 3; do
    xdotool windowactivate --sync "$main" 2>/dev/null
    for k in "$@"; do xdotool key "$k"; sleep 0.5; done
    j=0
    while [ $j -lt 15 ]; do
      case $pattern in
        !*) shown "${pattern#!}" "$target" || return 0 ;;
        *) xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 && return 0 ;;
      esac
      sleep 0.2
      j=$((j + 1))
    done
    xdotool key Escape
  done
  return 1
}

fail=0
for how in exit-help-shown exit-help-minimised close-help-minimised; do
  start_program "$work/$how" "$work/$how.log" '[Preferences]\r\nUseWizard=False\r\n[Settings]\r\nRun Once=True\r\n'
  if ! main=$(main_window); then
    echo "$how: the main window did not come"; fail=1; kill "$app"; continue
  fi
  if ! until_window '^Daywright Help$' "" alt+h c || ! help=$(window '^Daywright Help$'); then
    echo "$how: the help window did not come"; fail=1; kill "$app"; continue
  fi
  case $how in *minimised) xdotool windowminimize --sync "$help" ;; esac
  sleep 0.5
  # The main window closes (its closing sequence asks nothing of a new calendar).
  case $how in
    exit-*) closed=$(until_window '!^Daywright$' "$main" alt+f x && echo yes) ;;
    close-*) closed=$(until_window '!^Daywright$' "$main" alt+F4 && echo yes) ;;
  esac
  if [ -z "$closed" ]; then
    echo "$how: the main window did not close"; fail=1; kill "$app"; continue
  fi
  # A program that goes on running does so for good; a minute leaves room for
  # a sanitizer's leak check at the end of the process.
  i=0
  while kill -0 "$app" 2>/dev/null && [ $i -lt 300 ]; do sleep 0.2; i=$((i + 1)); done
  if kill -0 "$app" 2>/dev/null; then
    echo "$how: the program still runs 60 s after its main window closed"
    fail=1
    kill "$app"
    wait "$app"
  else
    wait "$app"
    status=$?
    [ "$status" = 0 ] || { echo "$how: the program ended with status $status"; fail=1; }
  fi
done
exit $fail
