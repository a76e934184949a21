#!/bin/sh
# Runs a command on a fresh X server of its own (1280 x 900), and ends the
# server with it; the command's exit status is kept.
#
#   scripts/with-xvfb.sh COMMAND [ARG...]
#
# The server picks a free display itself (-displayfd), so any number of these
# can start at once: xvfb-run -a chooses its number before the server takes
# it, and two runs started together can take the same one. Exit status 77:
# Xvfb is not installed; 1: it did not start.
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed" >&2; exit 77; }
number_file=$(mktemp)
Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x900x24 >"$number_file" 2>/dev/null &
server=$!
# The server ends with this script, and the command with it when the script
# is stopped (a test's time out).
command_pid=
trap 'kill "$server" 2>/dev/null; rm -f "$number_file"' EXIT
trap '[ -n "$command_pid" ] && kill "$command_pid" 2>/dev/null; exit 143' INT TERM HUP
# A loaded machine may take a while to start it: up to a minute.
i=0
while [ ! -s "$number_file" ] && [ $i -lt 1200 ] && kill -0 "$server" 2>/dev/null; do
  sleep 0.05
  i=$((i + 1))
done
number=$(head -n 1 "$number_file")
if [ -z "$number" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
# Run in the background and waited for, so that a stop is taken at once.
DISPLAY=":$number" "$@" &
command_pid=$!
wait "$command_pid"
