#!/bin/sh
# lost-write.sh STRACE REFERENCE COMMAND_FILE
#
# Passes when the program that COMMAND_FILE starts (format_table.command:
# the emulator, if any, then the program, one argument a line), whose
# second write of its output strace makes fail with EIO, writes nothing
# after the gap and exits with 1: what arrives is the start of what
# REFERENCE, this machine's format_reference, writes, and no more.
set -u
[ $# = 3 ] || { echo "usage: $0 STRACE REFERENCE COMMAND_FILE" >&2; exit 2; }
strace=$1 reference=$2 command_file=$3
# The command, one argument a line, as a build writes it.
set --
while IFS= read -r arg; do set -- "$@" "$arg"; done < "$command_file"
expected=$(mktemp) got=$(mktemp)
trap 'rm -f "$expected" "$got"' EXIT
"$reference" > "$expected" || exit 1
# The fault is aimed at the output file alone, by its name.
"$strace" -f -qq -o /dev/null --trace-path="$got" -e inject=write:error=EIO:when=2 "$@" > "$got"
status=$?
size=$(wc -c < "$got") whole=$(wc -c < "$expected")
if [ "$status" = 0 ] && [ "$size" = "$whole" ]; then
    echo "only one write was made, so none was lost: format_table must write more" \
        "than the runtime's stream buffers (buffer_size in runtime/stdio.cpp)" >&2
    exit 1
fi
failed=0
if [ "$status" != 1 ]; then
    echo "expected status 1 after the lost write, got $status" >&2
    failed=1
fi
if [ "$size" = 0 ] || [ "$size" -ge "$whole" ] || ! head -c "$size" "$expected" | cmp -s - "$got"; then
    echo "expected the bytes of the first write alone, the start of the $whole bytes; got $size bytes:" >&2
    od -c "$got" | tail -n 5 >&2
    failed=1
fi
exit $failed
