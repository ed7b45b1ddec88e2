#!/bin/sh
# exit-refused.sh STRACE COMMAND_FILE SIGNAL
#
# Passes when the program that COMMAND_FILE starts (count.command), whose
# exit a sandbox refuses (strace makes exit_group fail with EPERM), has
# still written its 29 bytes and then dies of SIGNAL (SIGILL, say), the
# signal of its CPU's trap: on a trap placed there on purpose, never by
# running on into whatever follows the exit call. A run takes well under a
# second, under qemu-user too; one still going after 10 s is stopped and
# fails (qemu-user, whose own exit strace refuses as well, never ends where
# the program leaves by another way).
set -u
[ $# = 3 ] || { echo "usage: $0 STRACE COMMAND_FILE SIGNAL" >&2; exit 2; }
strace=$1 command_file=$2 signal=${3#SIG}
# The command, one argument a line, as a build writes it.
set --
while IFS= read -r arg; do set -- "$@" "$arg"; done < "$command_file"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# No core file for the death it waits for. Every sh that Debian ships,
# dash included, has ulimit -c, which POSIX leaves out.
# shellcheck disable=SC3045
ulimit -c 0
limit=10
timeout --kill-after=2 "$limit" "$strace" -f -qq -o /dev/null -e inject=exit_group:error=EPERM "$@" > "$out" 2> /dev/null
status=$?
# timeout's own statuses: its signal had to stop the run, or a kill then.
if [ "$status" = 124 ] || [ "$status" = 137 ]; then
    echo "expected death by SIG$signal, but the run was still going after $limit s, and was stopped" >&2
    exit 1
fi
# strace ends itself with the signal that ended the program; the shell
# gives its name for the status.
if [ "$status" -le 128 ] || [ "$(kill -l "$status")" != "$signal" ]; then
    echo "expected death by SIG$signal, got status $status" >&2
    exit 1
fi
if ! printf '0 1 2 3 4 5 6 7 8 9 10 11 12 ' | cmp -s - "$out"; then
    echo "expected the 29 bytes before the exit, got:" >&2
    od -c "$out" >&2
    exit 1
fi
