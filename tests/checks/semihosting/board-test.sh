#!/bin/sh
# board-test.sh CASE BUILD
#
# One case of a board's image, run as BUILD/count.command says (the
# runner, qemu, the board's options, then the image), each run bounded at
# 30 s:
#   many_arguments  count.elf with 100,000 arguments of 7 bytes: the 29
#                   bytes and status 0, where packed into qemu's options
#                   they would be over the kernel's 128 KiB for one argument
#   garbage_ram     count.elf with its memory beyond what its file holds
#                   (the bss, the stack) filled with garbage rather than
#                   zeroed, as a loader that writes only the file's bytes
#                   leaves it: the 29 bytes and status 0
#   fault           trap.elf of BUILD/tests/checks/semihosting/, which stops
#                   on a trap: nothing written, status 1
# garbage_ram reads the image's program headers with READELF, and fills
# from the end of each segment's bytes to the end of its memory, and up to
# STACK_TOP too where that is set: the top of a stack that the image's
# segments do not hold.
set -eu
[ $# = 2 ] || { echo "usage: $0 CASE BUILD" >&2; exit 2; }
case=$1 build=$2
expected='0 1 2 3 4 5 6 7 8 9 10 11 12 '
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# runner, qemu, machine, program: count.command's lines.
{ IFS= read -r runner && IFS= read -r qemu && IFS= read -r machine && IFS= read -r program; } < "$build/count.command"

# check WHAT EXPECTED_STATUS EXPECTED_OUTPUT STATUS: the run's output is in
# $work/out.
check() {
    if [ "$4" != "$2" ] || [ "$(cat "$work/out")" != "$3" ]; then
        echo "$1: status $4, expected $2; it wrote:" >&2
        od -c "$work/out" | head -n 5 >&2
        exit 1
    fi
}

# set_le FILE OFFSET WIDTH VALUE: VALUE written at OFFSET of FILE, WIDTH
# bytes, the lowest first.
set_le() {
    bytes='' i=0
    while [ "$i" -lt "$3" ]; do
        bytes="$bytes\\$(printf %03o $(($4 >> (8 * i) & 255)))"
        i=$((i + 1))
    done
    # shellcheck disable=SC2059
    printf "$bytes" | dd of="$1" bs=1 seek="$2" conv=notrunc 2> /dev/null
}

status=0
case $case in
many_arguments)
    # 800 KB of arguments, within the kernel's limit on a program's whole
    # command line, a quarter of the stack's limit; xargs runs the image
    # once, or fails.
    yes 1234567 | head -n 100000 > "$work/arguments"
    timeout 30 xargs -x -s 1000000 "$runner" "$qemu" "$machine" "$program" < "$work/arguments" > "$work/out" ||
        status=$?
    check "$program with 100,000 arguments" 0 "$expected" "$status"
    ;;
garbage_ram)
    header=$("$READELF" -hW "$program")
    case $header in
    *ELF32*) width=4 memsz_at=20 ;;
    *ELF64*) width=8 memsz_at=40 ;;
    esac
    case $header in
    *"little endian"*) ;;
    *) echo "$program: not little-endian, which this case does not read" >&2 && exit 1 ;;
    esac
    phoff=$(echo "$header" | sed -n 's/.*Start of program headers: *\([0-9]*\).*/\1/p')
    phentsize=$(echo "$header" | sed -n 's/.*Size of program headers: *\([0-9]*\).*/\1/p')
    # The image that such a loader gets: each segment's memory only as
    # large as its bytes in the file, so that qemu zeroes none of it.
    image=$work/image.elf
    cp "$program" "$image"
    options=$machine
    # garbage START END: qemu's loader fills START to END with garbage.
    garbage() {
        head -c $(($2 - $1)) /dev/zero | tr '\000' '\245' > "$work/garbage$1"
        options="$options -device loader,file=$work/garbage$1,addr=$1,force-raw=on"
    }
    # Type, offset, address, physical address, size in the file, in memory;
    # in order of address. The highest such memory is where a stack that
    # the segments do not hold sits above.
    "$READELF" -lW "$program" | sed -n '/^ *Type /,/^$/p' | sed '1d;/^$/d' > "$work/segments"
    index=0 highest=''
    while read -r type _ address _ file_size memory_size _; do
        if [ "$type" = LOAD ] && [ $((memory_size)) -gt $((file_size)) ]; then
            set_le "$image" $((phoff + index * phentsize + memsz_at)) "$width" $((file_size))
            # shellcheck disable=SC2086
            [ -z "$highest" ] || garbage $highest
            highest="$((address + file_size)) $((address + memory_size))"
        fi
        index=$((index + 1))
    done < "$work/segments"
    if [ -z "$highest" ]; then
        echo "$program: no segment has memory beyond its file's bytes" >&2
        exit 1
    fi
    start=${highest% *} end=${highest#* }
    if [ -n "${STACK_TOP-}" ] && [ $((STACK_TOP)) -gt "$end" ]; then
        end=$((STACK_TOP))
    fi
    garbage "$start" "$end"
    timeout 30 "$runner" "$qemu" "$options" "$image" > "$work/out" || status=$?
    check "$program, its memory full of garbage" 0 "$expected" "$status"
    ;;
fault)
    trap_command=$build/tests/checks/semihosting/trap.command
    { IFS= read -r runner && IFS= read -r qemu && IFS= read -r machine && IFS= read -r program; } < "$trap_command"
    timeout 30 "$runner" "$qemu" "$machine" "$program" > "$work/out" || status=$?
    check "$program" 1 '' "$status"
    ;;
*)
    echo "$0: no case $case" >&2
    exit 2
    ;;
esac
