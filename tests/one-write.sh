#!/bin/sh
# one-write.sh STRACE PROGRAM...
#
# Passes when the program hands all of its output to the kernel in a single
# write of 29 bytes to descriptor 1: the buffering is kept.
set -eu
strace=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$strace" -f -qq -e trace=write -o "$log" "$@" > /dev/null
if [ "$(grep -c 'write(' "$log")" != 1 ] || ! grep -q 'write(1, ".*", 29) *= 29$' "$log"; then
    echo "expected one write of 29 bytes to descriptor 1, got:" >&2
    cat "$log" >&2
    exit 1
fi
