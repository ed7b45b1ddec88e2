#!/bin/sh
# same-output.sh REFERENCE COMMAND...
#
# Passes when the command writes the same bytes to standard output as the
# program REFERENCE, and both exit with 0.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 REFERENCE COMMAND..." >&2; exit 2; }
reference=$1
shift
expected=$(mktemp) got=$(mktemp)
trap 'rm -f "$expected" "$got"' EXIT
"$reference" > "$expected"
"$@" > "$got"
if ! cmp "$expected" "$got"; then
    diff "$expected" "$got" | head -n 20 >&2
    exit 1
fi
