#!/bin/sh
# fake-host.sh FAKE_HOST
#
# Runs each case of FAKE_HOST (fake-host/fake-host.cpp), the program over a
# semihosting host of the tests' own, each bounded at 10 s, and checks the
# bytes that the host took and the status of the program's exit: a
# failure, status 1, where output was lost; a start of the output, but
# never a byte asked again; after an exit that the host did not carry out,
# a trap (SIGILL or SIGTRAP, by this machine's CPU), not a spin.
set -u
[ $# = 1 ] || { echo "usage: $0 FAKE_HOST" >&2; exit 2; }
fake_host=$1
all='0 1 2 3 4 5 6 7 8 9 10 11 12 '
out=$(mktemp)
trap 'rm -f "$out"' EXIT
failed=0
# Case, status, the bytes the host took.
while IFS=: read -r case expected_status expected; do
    status=0
    timeout 10 "$fake_host" "$case" > "$out" || status=$?
    if [ "$expected_status" = trapped ] && [ "$status" -gt 128 ]; then
        signal=$(kill -l "$status")
        case $signal in ILL | TRAP) status=trapped ;; esac
    fi
    if [ "$status" != "$expected_status" ] || [ "$(cat "$out")" != "$expected" ]; then
        echo "$case: status $status, expected $expected_status; the host took \"$(cat "$out")\"" >&2
        failed=1
    fi
done << EOF_CASES
whole:0:$all
console_refused:1:
short_writes:0:$all
takes_nothing:1:
takes_nothing_after_short:1:0 1 2
reports_more_left:1:
close_fails:1:$all
exit_returns:trapped:$all
EOF_CASES
exit $failed
