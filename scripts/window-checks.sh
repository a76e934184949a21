# Sourced by the checks that run the program on an X display with a window
# manager: it runs the sourcing script again on an X server of its own
# (scripts/with-xvfb.sh), starts openbox
# there and gives the helpers that wait for windows. Exit status 77: a tool is
# missing (a failure under CI). After it, $work is a fresh folder, removed at
# the end with the window manager.
for tool in Xvfb openbox xdotool xprop; do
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
trap 'kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT
# Starts openbox and waits until it names itself on the root window: a window
# activated before that (a loaded machine) is refused by xdotool, and its box
# never answered. One that ends at its start is started again, twice at most.
for start in 1 2 3; do
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  wm=$!
  i=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm" 2>/dev/null || break
    i=$((i + 1))
    [ $i -le 600 ] || break
    sleep 0.1
  done
  kill -0 "$wm" 2>/dev/null && [ $i -le 600 ] && break
  kill "$wm" 2>/dev/null
  [ $start = 3 ] && { echo "the window manager did not start"; cat "$work/openbox.log"; exit 1; }
done

# Activates the window $1 and presses the key $2 in it; tries again for up to
# 10 s while the activation is refused (a window just mapped).
press() {
  tries=0
  until xdotool windowactivate --sync "$1" key "$2" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -lt 50 ] || { echo "could not press $2 in window $1"; return 1; }
    sleep 0.2
  done
}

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

# Whether the window named by the pattern $1 with id $2 is shown.
shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$2"; }

# Looks for up to $2 s (0: once) for a shown window of the program's name that is at least
# 600 pixels wide ("main") or narrower ("start"); prints its id. The start
# window has the main window's name and is smaller; on a slow start (a
# sanitizer's build) it is still shown when the search for the main window
# begins.
program_window() {
  i=0
  while [ $i -le $(($2 * 5)) ]; do
    for id in $(xdotool search --onlyvisible --name '^Daywright$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
      case $1 in
        main) [ "${WIDTH:-0}" -ge 600 ] && { echo "$id"; return 0; } ;;
        start) [ "${WIDTH:-600}" -lt 600 ] && { echo "$id"; return 0; } ;;
      esac
    done
    sleep 0.2
    i=$((i + 1))
  done
  return 1
}

# Waits up to 60 s for the main window; prints its id.
main_window() { program_window main 60; }

# Starts the program from the fresh profile in the folder $1 (made here; with
# $3, a Daywright.ini of that text, its \r\n escapes expanded, is written
# first), its output in the file $2; sets $app to its process.
start_program() {
  mkdir -p "$1/config/Daywright" "$1/data"
  [ -n "${3:-}" ] && printf '%b' "$3" >"$1/config/Daywright/Daywright.ini"
  HOME="$1" XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data" "$program" >"$2" 2>&1 &
  app=$!
}
