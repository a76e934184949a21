#!/bin/sh
# check-unattended-run.sh PROGRAM SAMPLE: the program run unattended from a
# fresh profile, as a script would run it. A request list that exports the
# sample to PDF and quits ends with status 0, and the file is whole when the
# process has ended (every page, the log's lines, no temporary file left); a
# calendar that does not exist ends with a failure status and writes nothing.
set -u
program=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$work/out"
fail=0
"$program" "$sample,$work/out/year.pdf,,qo" >/dev/null 2>&1
status=$?
[ "$status" = 0 ] || { echo "the export ended with status $status"; fail=1; }
pages=$(pdfinfo "$work/out/year.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
[ "$pages" = 13 ] || { echo "the exported PDF has '${pages}' pages, not 13"; fail=1; }
[ "$(ls -A "$work/out")" = year.pdf ] || { echo "left in the folder: $(ls -A "$work/out")"; fail=1; }
grep -q "EXPORT TO: $work/out/year.pdf" "$XDG_DATA_HOME/Daywright/log.txt" 2>/dev/null ||
  { echo "the log does not name the export"; fail=1; }
"$program" "$work/none.cld,$work/out/none.pdf,,qo" >/dev/null 2>&1 && { echo "a missing calendar ended with status 0"; fail=1; }
[ -e "$work/out/none.pdf" ] && { echo "a missing calendar wrote a PDF"; fail=1; }
exit $fail
