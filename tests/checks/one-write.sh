#!/bin/sh
# one-write.sh STRACE COMMAND_FILE
#
# Passes when the program that COMMAND_FILE starts (count.command: the
# emulator, if any, then the program, one argument a line) hands all of its
# output to the kernel in a single write of 29 bytes to its standard
# output, a file: the buffering is kept. Only writes to that file count,
# from any thread: an emulator's own writes elsewhere (an eventfd, say) do
# not.
set -eu
[ $# = 2 ] || { echo "usage: $0 STRACE COMMAND_FILE" >&2; exit 2; }
strace=$1 command_file=$2
# The command, one argument a line, as a build writes it.
set --
while IFS= read -r arg; do set -- "$@" "$arg"; done < "$command_file"
log=$(mktemp) out=$(mktemp)
trap 'rm -f "$log" "$out"' EXIT
"$strace" -f -qq -e trace=write,writev,pwrite64 -e signal=none --trace-path="$out" -o "$log" "$@" > "$out"
if [ "$(grep -c 'write' "$log")" != 1 ] || ! grep -q 'write(1, ".*", 29) *= 29$' "$log"; then
    echo "expected one write of 29 bytes to standard output, as the stream buffers" \
        "them all (buffer_size in runtime/stdio.cpp); got:" >&2
    cat "$log" >&2
    exit 1
fi
