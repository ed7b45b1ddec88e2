#!/bin/sh
# try-program.sh COMMAND_FILE PROGRAM
#
# Runs PROGRAM, a release file's program, the way COMMAND_FILE (a build's
# count.command: the emulator, if any, then the build's program, one
# argument a line) runs the build's, or alone where COMMAND_FILE is empty
# (/dev/null): it must write exactly the 29 bytes to a file and exit with
# 0, and exit with 1 on /dev/full, with nothing on standard error either
# time.
set -eu
[ $# = 2 ] || { echo "usage: $0 COMMAND_FILE PROGRAM" >&2; exit 2; }
command_file=$1 program=$2
# Every line but the last, the build's program, then PROGRAM.
set --
previous='' first=1
while IFS= read -r arg; do
    [ -n "$first" ] || set -- "$@" "$previous"
    previous=$arg first=
done < "$command_file"
set -- "$@" "$program"
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

failed=0
status=0
timeout 60 "$@" > "$out" 2> "$err" || status=$?
if [ "$status" != 0 ] || ! printf '0 1 2 3 4 5 6 7 8 9 10 11 12 ' | cmp -s - "$out" || [ -s "$err" ]; then
    echo "$*: status $status, expected 0 and the 29 bytes; it wrote:" >&2
    od -c "$out" | head -n 5 >&2
    cat "$err" >&2
    failed=1
fi
status=0
timeout 60 "$@" > /dev/full 2> "$err" || status=$?
if [ "$status" != 1 ] || [ -s "$err" ]; then
    echo "$* > /dev/full: status $status, expected 1" >&2
    cat "$err" >&2
    failed=1
fi
exit $failed
