#!/bin/sh
# stays-blocking.sh COMMAND_FILE
#
# Passes when the command that COMMAND_FILE holds, one argument a line (a
# runner, such as node with the WASI runner, then the program), leaves a
# blocking standard output blocking: started on a pipe that is already full
# (64 KiB, a pipe's size where pages are 4 KiB), it waits, its descriptor 1
# still without O_NONBLOCK a second later, and once the pipe is drained it
# has written the 29 bytes and exits with 0.
set -eu
[ $# = 1 ] || { echo "usage: $0 COMMAND_FILE" >&2; exit 2; }
command_file=$1
set --
while IFS= read -r arg; do set -- "$@" "$arg"; done < "$command_file"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A named pipe opened for reading and writing at once: blocking, with no
# reader to wait for, and drained here later.
mkfifo "$dir/pipe"
exec 3<>"$dir/pipe"
head -c 65536 /dev/zero >&3
"$@" >&3 &
pid=$!
sleep 1
# Read while it waits; a command that gave up has ended, and fails below.
flags=$(sed -n 's/^flags:[[:space:]]*//p' "/proc/$pid/fdinfo/1" 2>/dev/null || true)
if [ -n "$flags" ] && [ $((flags & 04000)) != 0 ]; then
    echo "$*: standard output became non-blocking (flags $flags)" >&2
    kill "$pid"
    exit 1
fi
timeout 20 head -c 65565 <&3 | tail -c +65537 > "$dir/out" || true
status=0
wait "$pid" || status=$?
printf '0 1 2 3 4 5 6 7 8 9 10 11 12 ' > "$dir/expected"
if ! cmp -s "$dir/expected" "$dir/out" || [ "$status" != 0 ]; then
    echo "$*: status $status, wrote after the full pipe: $(od -An -c "$dir/out" | head -n 3)" >&2
    exit 1
fi
