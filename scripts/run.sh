#!/bin/sh
# Installs the Debian packages, builds Daywright and starts it.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  export QT_QPA_PLATFORM=offscreen
  if [ $# -eq 0 ]; then
    # No screen and nothing asked for: do the program's unattended job on the
    # shipped sample, a month calendar exported as one PDF document.
    sample="$(pwd)/resources/samples/month-calendar-2027.cld"
    out="${TMPDIR:-/tmp}/daywright-sample.pdf"
    echo "No display found: exporting $sample to $out" >&2
    if build/daywright "$sample,$out,,qo"; then
      echo "Written: $out"
    else
      echo "The export failed: see log.txt in the Daywright data folder." >&2
      exit 1
    fi
    exit 0
  fi
  echo "No display found: starting Daywright on the offscreen platform." >&2
fi
exec build/daywright "$@"
