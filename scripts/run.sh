#!/bin/sh
# Installs the Debian packages, builds Daywright and starts it.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "No display found: starting Daywright on the offscreen platform." >&2
  export QT_QPA_PLATFORM=offscreen
fi
exec build/daywright "$@"
