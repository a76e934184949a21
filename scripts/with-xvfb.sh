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
i=0
while [ ! -s "$number_file" ] && [ $i -lt 200 ] && kill -0 "$server" 2>/dev/null; do
  sleep 0.05
  i=$((i + 1))
done
number=$(head -n 1 "$number_file")
rm -f "$number_file"
if [ -z "$number" ]; then
  kill "$server" 2>/dev/null
  echo "Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
