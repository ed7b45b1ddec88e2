#!/bin/sh
# same-output.sh REFERENCE COMMAND_FILE
#
# Passes when the command that COMMAND_FILE holds, one argument a line (the
# emulator, if any, then the program), writes the same bytes to standard
# output as the program REFERENCE, and both exit with 0.
set -eu
[ $# = 2 ] || { echo "usage: $0 REFERENCE COMMAND_FILE" >&2; exit 2; }
reference=$1 command_file=$2
# The command, one argument a line, as a build writes it.
set --
while IFS= read -r arg; do set -- "$@" "$arg"; done < "$command_file"
expected=$(mktemp) got=$(mktemp)
trap 'rm -f "$expected" "$got"' EXIT
"$reference" > "$expected"
"$@" > "$got"
if ! cmp "$expected" "$got"; then
    diff "$expected" "$got" | head -n 20 >&2
    exit 1
fi
