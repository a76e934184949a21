#!/bin/sh
# check-install.sh BUILD_DIR: installs the build into a fresh prefix and checks
# that the program, its resources, the desktop entry, the icon and the type of
# calendar files (*.cld) are where the desktop looks for them.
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
