#!/bin/sh
# check-install.sh BUILD_DIR: installs the build into a fresh prefix and checks
# that the program, its resources, the desktop entry, the icon and the type of
# calendar files (*.cld) are where the desktop looks for them, and that every
# picture the shipped sample names is installed beside it.
set -e
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail=0
for f in bin/daywright share/daywright/Style.css share/applications/daywright.desktop \
         share/mime/packages/daywright.xml share/icons/hicolor/256x256/apps/daywright.png; do
  [ -f "$prefix/$f" ] || { echo "missing after install: $f"; fail=1; }
done
sample=$prefix/share/daywright/samples/month-calendar-2027.cld
if [ -f "$sample" ]; then
  pictures=$(tr -d '\r' <"$sample" | sed -n 's/^Picture [0-9]*=\(..*\)$/\1/p')
  [ -n "$pictures" ] || { echo "the sample names no pictures"; fail=1; }
  for p in $pictures; do
    case $p in /*) echo "the sample names a picture by a full path: $p"; fail=1 ;; esac
    [ -f "$(dirname "$sample")/$p" ] || { echo "missing after install: the sample's picture $p"; fail=1; }
  done
else
  echo "missing after install: share/daywright/samples/month-calendar-2027.cld"
  fail=1
fi
entry=$prefix/share/applications/daywright.desktop
grep -qx 'Exec=daywright %f' "$entry" || { echo "desktop entry does not run daywright"; fail=1; }
grep -qx 'MimeType=application/x-daywright;' "$entry" || { echo "desktop entry names no calendar type"; fail=1; }
grep -q 'type="application/x-daywright"' "$prefix/share/mime/packages/daywright.xml" &&
  grep -q 'pattern="\*.cld"' "$prefix/share/mime/packages/daywright.xml" || { echo "MIME type lacks *.cld"; fail=1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail=1; fi
# The calendar type is known once the MIME database of the prefix is built.
if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime"
  grep -q '^application/x-daywright:\*\.cld$' "$prefix/share/mime/globs" || { echo "*.cld not in the MIME globs"; fail=1; }
fi
exit $fail
