#!/bin/sh
# Times count's start-up against the floor (one write and exit) and against
# the shells' and tools' printf doing the same job, in one hyperfine run,
# and prints a Markdown table. Run by hand: bench/run.sh [RUNS]
set -eu
cd "$(dirname "$0")/.."
runs=${1:-1000}

missing=
for tool in hyperfine valgrind strace; do
    command -v $tool > /dev/null || missing="$missing $tool"
done
if [ -n "$missing" ]; then
    echo "bench: missing:$missing; on Debian: apt-get install$missing" >&2
    exit 1
fi

cmake --workflow --preset default > /dev/null
cmake --workflow --preset minimal > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -nostdlib -static -no-pie -o "$work/floor" bench/floor.S

numbers="0 1 2 3 4 5 6 7 8 9 10 11 12"
# name|command, as hyperfine -N splits it|the file whose size is reported
{
    echo "floor|$work/floor|$work/floor"
    echo "minimal|build/minimal/count|build/minimal/count"
    echo "default|build/default/count|build/default/count"
    echo "coreutils printf|/usr/bin/printf '%d ' $numbers|/usr/bin/printf"
    echo "dash printf|dash -c \"printf '%d ' $numbers\"|$(command -v dash)"
    if command -v busybox > /dev/null; then
        echo "busybox printf|busybox printf '%d ' $numbers|$(command -v busybox)"
    fi
} > "$work/candidates"

printf '%s' "$numbers " > "$work/expected"
set --
while IFS='|' read -r name cmd file; do
    eval "$cmd" > "$work/out"
    if ! cmp -s "$work/expected" "$work/out"; then
        echo "bench: $name does not write the 29 bytes" >&2
        exit 1
    fi
    set -- "$@" -n "$name" "$cmd"
done < "$work/candidates"

hyperfine -N --warmup 100 --runs "$runs" --style none --export-csv "$work/times.csv" "$@" > /dev/null 2>&1

floor=$(awk -F, '$1 == "floor" { print $4 }' "$work/times.csv")
echo "| candidate | median | × floor | user instructions | syscalls | writes | size (bytes) |"
echo "|---|---|---|---|---|---|---|"
while IFS='|' read -r name cmd file; do
    median=$(awk -F, -v name="$name" '$1 == name { print $4 }' "$work/times.csv")
    instructions=$(eval "valgrind --tool=callgrind --callgrind-out-file=/dev/null $cmd" 2>&1 > /dev/null |
        sed -n 's/.*Collected : //p')
    eval "strace -f -c -o '$work/calls' $cmd" > /dev/null
    calls=$(awk '$NF == "total" { print $4 }' "$work/calls")
    writes=$(awk '$NF == "write" { print $4 }' "$work/calls")
    awk -v n="$name" -v m="$median" -v f="$floor" -v i="$instructions" -v c="$calls" -v w="${writes:-0}" \
        -v s="$(stat -L -c %s "$file")" \
        'BEGIN { printf "| %s | %.0f µs | %.2f | %s | %s | %s | %s |\n", n, m * 1e6, m / f, i, c, w, s }'
done < "$work/candidates"

if command -v clang++ > /dev/null && command -v ld.lld > /dev/null && cmake --workflow --preset dos > /dev/null 2>&1; then
    echo
    echo "COUNT.COM: $(stat -c %s build/dos/COUNT.COM) bytes"
fi
