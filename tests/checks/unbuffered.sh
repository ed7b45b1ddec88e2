#!/bin/sh
# unbuffered.sh STRACE STDBUF COMMAND_FILE
#
# Passes when the program that COMMAND_FILE starts (count.command), with
# standard output on /dev/full and unbuffered by the parent (stdbuf -o0,
# which works through LD_PRELOAD, so on a dynamically linked C library
# alone), exits with 1. Each printf then writes at once and fails, and the
# final flush has nothing left to fail on: only the stream's error tells of
# the loss. strace shows that the writes were unbuffered indeed.
set -u
[ $# = 3 ] || { echo "usage: $0 STRACE STDBUF COMMAND_FILE" >&2; exit 2; }
strace=$1 stdbuf=$2 command_file=$3
# The command, one argument a line, as a build writes it.
set --
while IFS= read -r arg; do set -- "$@" "$arg"; done < "$command_file"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$strace" -f -qq -e trace=write -o "$log" "$stdbuf" -o0 "$@" > /dev/full
status=$?
failed=0
if [ "$(grep -c '^[0-9 ]*write(1, .* ENOSPC' "$log")" -lt 2 ]; then
    echo "expected a failing write for each printf, got:" >&2
    cat "$log" >&2
    failed=1
fi
if [ "$status" != 1 ]; then
    echo "expected status 1, got $status" >&2
    failed=1
fi
exit $failed
