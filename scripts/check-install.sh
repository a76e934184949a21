#!/bin/sh
# check-install.sh BUILD_DIR: installs the build into a fresh prefix and checks
# that the program, its resources, the desktop entry, the icon and the type of
# calendar files (*.cld) are where the desktop looks for them, that every
# picture the shipped sample names is installed beside it, and that after the
# README's steps the desktop knows the type and the program.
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
# The steps the README gives after installing into a prefix: the MIME and
# desktop databases of the prefix, and XDG_DATA_DIRS and PATH naming it. Then
# the desktop knows a calendar file's type, opens it with the program, and
# the program is found by its name (in a home of its own, so that no
# association of the user's own answers).
home=$prefix/home
mkdir -p "$home"
inprefix() {
  env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CURRENT_DESKTOP= \
    XDG_DATA_DIRS="$prefix/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" PATH="$prefix/bin:$PATH" "$@"
}
if command -v update-mime-database >/dev/null; then
  inprefix update-mime-database "$prefix/share/mime"
  grep -q '^application/x-daywright:\*\.cld$' "$prefix/share/mime/globs" || { echo "*.cld not in the MIME globs"; fail=1; }
else
  echo "update-mime-database is not installed: the calendar type is not checked"
fi
if command -v update-desktop-database >/dev/null; then
  inprefix update-desktop-database "$prefix/share/applications"
  grep -q '^application/x-daywright=daywright.desktop;' "$prefix/share/applications/mimeinfo.cache" ||
    { echo "the desktop database names no program for calendar files"; fail=1; }
else
  echo "update-desktop-database is not installed: the desktop database is not checked"
fi
found=$(inprefix sh -c 'command -v daywright')
[ "$found" = "$prefix/bin/daywright" ] || { echo "daywright on PATH is '$found', not the installed one"; fail=1; }
if command -v xdg-mime >/dev/null; then
  cp "$sample" "$home/some.cld" 2>/dev/null || : >"$home/some.cld"
  type=$(inprefix xdg-mime query filetype "$home/some.cld")
  [ "$type" = application/x-daywright ] || { echo "xdg-mime gives '$type' for a calendar file"; fail=1; }
  opener=$(inprefix xdg-mime query default application/x-daywright)
  [ "$opener" = daywright.desktop ] || { echo "xdg-mime opens calendar files with '$opener'"; fail=1; }
else
  echo "xdg-mime is not installed: the desktop's view of the type is not checked"
fi
exit $fail
