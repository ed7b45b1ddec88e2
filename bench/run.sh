#!/usr/bin/env bash
# Times count's start-up against the floor (one write and exit) and against
# the shells' and tools' printf doing the same job, and prints a Markdown
# table. The candidates run interleaved and pinned to one CPU (driver.cpp),
# and the whole measurement is made twice, to show whether the machine kept
# its speed. Run by hand: bench/run.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}

missing=()
for tool in valgrind strace c++; do
    command -v "$tool" > /dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
    echo "bench: missing: ${missing[*]}; on Debian: apt-get install valgrind strace g++" >&2
    exit 1
fi
floor_source=bench/floor/$(uname -m).S
if [[ ! -f $floor_source ]]; then
    echo "bench: there is no floor for $(uname -m)" >&2
    exit 1
fi

echo "bench: building" >&2
cmake --workflow --preset default > /dev/null
# The program on the project's own runtime, for this machine's CPU.
runtime=linux-$(uname -m)
cmake --preset "$runtime" > /dev/null && cmake --build "build/$runtime" > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -nostdlib -static -no-pie -o "$work/floor" "$floor_source"
c++ -O2 -std=c++17 -o "$work/driver" bench/driver.cpp

numbers="0 1 2 3 4 5 6 7 8 9 10 11 12"
# name|command, as the shell splits it|the file whose size is reported
candidates=(
    "floor|$work/floor|$work/floor"
    "$runtime|$PWD/build/$runtime/count|build/$runtime/count"
    "default|$PWD/build/default/count|build/default/count"
    "coreutils printf|/usr/bin/printf '%d ' $numbers|/usr/bin/printf"
    "dash printf|$(command -v dash) -c \"printf '%d ' $numbers\"|$(command -v dash)"
)
if command -v busybox > /dev/null; then
    candidates+=("busybox printf|$(command -v busybox) printf '%d ' $numbers|$(command -v busybox)")
fi

printf '%s' "$numbers " > "$work/expected"
driver_args=()
for candidate in "${candidates[@]}"; do
    IFS='|' read -r name cmd _ <<< "$candidate"
    eval "$cmd" > "$work/out"
    if ! cmp -s "$work/expected" "$work/out"; then
        echo "bench: $name does not write the 29 bytes" >&2
        exit 1
    fi
    eval "set -- $cmd"
    ((${#driver_args[@]} == 0)) || driver_args+=(--)
    driver_args+=("$name" "$@")
done

"$work/driver" "$rounds" "${driver_args[@]}" > "$work/times"

echo "bench: counting instructions and system calls" >&2
echo "| candidate | median, 1st run | × floor, 1st run [quartiles] | × floor, 2nd run [quartiles] | minor faults | user instructions | syscalls | writes | size (bytes) |"
echo "|---|---|---|---|---|---|---|---|---|"
unsteady=()
for candidate in "${candidates[@]}"; do
    IFS='|' read -r name cmd file <<< "$candidate"
    instructions=$(eval "valgrind --tool=callgrind --callgrind-out-file=/dev/null $cmd" 2>&1 > /dev/null |
        sed -n 's/.*Collected : //p')
    eval "strace -f -c -o '$work/calls' $cmd" > /dev/null
    calls=$(awk '$NF == "total" { print $4 }' "$work/calls")
    writes=$(awk '$NF == "write" { print $4 }' "$work/calls")
    # driver's fields: pass, name, median µs, ratio median, quartiles, faults
    row=$(awk -F'\t' -v n="$name" -v i="$instructions" -v c="$calls" -v w="${writes:-0}" \
        -v s="$(stat -L -c %s "$file")" '
        $2 == n { time[$1] = $3; ratio[$1] = $4; low[$1] = $5; high[$1] = $6; faults = $7 }
        END {
            printf "| %s | %d µs | %.2f [%.2f, %.2f] | %.2f [%.2f, %.2f] | %d | %s | %s | %s | %s |",
                n, time[1], ratio[1], low[1], high[1], ratio[2], low[2], high[2], faults, i, c, w, s
            if (ratio[1] / ratio[2] > 1.03 || ratio[2] / ratio[1] > 1.03) printf " unsteady"
        }' "$work/times")
    if [[ $row == *" unsteady" ]]; then
        unsteady+=("$name")
        row=${row% unsteady}
    fi
    echo "$row"
done
if ((${#unsteady[@]})); then
    echo
    echo "The two runs differ by more than 3% for: ${unsteady[*]}. The machine did not keep its speed; run again."
fi

if command -v clang++ > /dev/null && command -v ld.lld > /dev/null && cmake --preset dos > /dev/null 2>&1 && cmake --build build/dos > /dev/null 2>&1; then
    echo
    echo "COUNT.COM: $(stat -c %s build/dos/COUNT.COM) bytes"
fi
