# Sourced by the checks that run the program on an X display with a window
# manager: it runs the sourcing script again on an X server of its own
# (scripts/with-xvfb.sh), starts openbox
# there and gives the helpers that wait for windows. Exit status 77: a tool is
# missing (a failure under CI). After it, $work is a fresh folder, removed at
# the end with the window manager.
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null 2>&1 && continue
  echo "$tool is not installed"
  [ "${CI:-}" = true ] && exit 1
  exit 77
done
if [ -z "${DW_WINDOW_CHECK_DISPLAY:-}" ]; then
  DW_WINDOW_CHECK_DISPLAY=1 exec sh "$(dirname "$0")/with-xvfb.sh" sh "$0" "$@"
fi
work=$(mktemp -d)
export QT_QPA_PLATFORM=xcb
unset BROWSER
openbox >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT

# Waits up to 20 s (or $2 s) for a shown window whose name matches; prints its id.
window() {
  i=0
  while [ $i -lt $((${2:-20} * 5)) ]; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
    i=$((i + 1))
  done
  return 1
}

# Waits up to 60 s for the main window; prints its id. The start-up window
# has the same name but is smaller, and on a slow start (a sanitizer's build)
# is still shown when the search begins.
main_window() {
  i=0
  while [ $i -lt 300 ]; do
    for id in $(xdotool search --onlyvisible --name '^Daywright$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
      [ "${WIDTH:-0}" -ge 600 ] && { echo "$id"; return 0; }
    done
    sleep 0.2
    i=$((i + 1))
  done
  return 1
}
