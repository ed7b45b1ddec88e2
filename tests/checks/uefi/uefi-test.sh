#!/bin/sh
# uefi-test.sh CASE QEMU [OPTION...]
#
# Runs one case of the UEFI tests: boots the firmware headless under QEMU,
# qemu's system emulator with the machine's OPTIONs, whose shell runs
# count.efi from a FAT volume through startup.nsh; then reads the files back
# and checks them, and the status that the shell saw. The environment names
# the rest:
#   PROGRAM          count.efi
#   LOADER           loader.efi, which starts count.efi and shows its status whole
#   FIRMWARE         the firmware's code; FIRMWARE_VARS, its variable store,
#                    which each run gets a copy of
#   MCOPY, MDIR      mtools; MKFS_FAT, FSCK_FAT dosfstools
# On a failure it says how far the run got: image made, firmware started,
# shell reached, program ran, results written.
set -eu

[ $# -ge 2 ] || { echo "usage: $0 CASE QEMU [OPTION...]" >&2; exit 2; }
case=$1
shift
export MTOOLS_SKIP_CHECK=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '0 1 2 3 4 5 6 7 8 9 10 11 12 ' > "$work/numbers"
: > "$work/kept"

# FULL.IMG, the second volume (fs1:), full: a 1.44 MB FAT with 512-byte
# clusters whose file FILL.TXT, where $1 is not empty, has $1 bytes of room
# left in its last cluster, and no free cluster.
full_volume() {
    "$MKFS_FAT" -C -s 1 -S 512 "$work/FULL.IMG" 1440 > /dev/null
    if [ -n "$1" ]; then
        head -c $((512 - $1)) /dev/zero | tr '\0' x > "$work/kept"
        "$MCOPY" -i "$work/FULL.IMG" "$work/kept" ::FILL.TXT
    fi
    free=$("$MDIR" -i "$work/FULL.IMG" :: | sed -n 's/ *\([0-9 ]*\) bytes free/\1/p' | tr -d ' ')
    head -c "$free" /dev/zero > "$work/pad"
    "$MCOPY" -i "$work/FULL.IMG" "$work/pad" ::PAD.BIN
}

# Each case: the shell's command line, the status it must leave in
# %lasterror%, the file it writes (on fs0:, the program's volume, or fs1:)
# and what that must hold: exactly the bytes of $work/expected, or the
# file's earlier bytes ($work/kept) and then any prefix of the numbers.
# The shell gives the status without its top bit, the one that marks an
# error: 0x7 is EFI_DEVICE_ERROR, what the program ends with when its
# output is lost. `>a` has the shell write the text to the file in ASCII,
# `>` in UCS-2, after a byte order mark. Where the loader starts the
# program, loaded is the whole status it must see, in STATUS.TXT.
loaded=
case $case in
output)
    run='count.efi >a OUT.TXT' status=0x0 file=fs0:OUT.TXT holds=exactly
    cp "$work/numbers" "$work/expected" ;;
unicode)
    run='count.efi > OUT.TXT' status=0x0 file=fs0:OUT.TXT holds=exactly
    { printf '\377\376'; iconv -f US-ASCII -t UCS-2LE "$work/numbers"; } > "$work/expected" ;;
arguments)
    # Arguments are ignored.
    run='count.efi -x "a b" 7 >a OUT.TXT' status=0x0 file=fs0:OUT.TXT holds=exactly
    cp "$work/numbers" "$work/expected" ;;
full_volume)
    run='count.efi >a fs1:\OUT.TXT' status=0x7 file=fs1:OUT.TXT holds=prefix
    full_volume '' ;;
full_volume_append)
    run='count.efi >>a fs1:\FILL.TXT' status=0x7 file=fs1:FILL.TXT holds=prefix
    full_volume 12 ;;
loaded_output)
    run='loader.efi 2>a STATUS.TXT >a OUT.TXT' status=0x0 loaded=0000000000000000 file=fs0:OUT.TXT holds=exactly
    cp "$work/numbers" "$work/expected" ;;
loaded_full_volume)
    # An error, with the top bit: a loader takes a status without it for a
    # mere warning, and the program for having run well.
    run='loader.efi 2>a STATUS.TXT >a fs1:\OUT.TXT' status=0x7 loaded=8000000000000007 file=fs1:OUT.TXT holds=prefix
    full_volume '' ;;
*)
    echo "$0: no case $case" >&2
    exit 2 ;;
esac

# The status is kept in a volatile variable, since the echo that marks the
# stage sets %lasterror% anew. The markers on the console, which is the
# serial line, say how far the run got.
"$MKFS_FAT" -C "$work/COUNT.IMG" 4096 > /dev/null
printf '%s\r\n' '@echo -off' 'echo count-test: shell reached' 'fs0:' "$run" 'set -v count_status %lasterror%' \
    'echo count-test: program ran' 'echo %count_status% >a RC.TXT' 'echo count-test: results written' 'reset -s' \
    > "$work/startup.nsh"
"$MCOPY" -i "$work/COUNT.IMG" "$work/startup.nsh" ::
"$MCOPY" -i "$work/COUNT.IMG" "$PROGRAM" ::count.efi
"$MCOPY" -i "$work/COUNT.IMG" "$LOADER" ::loader.efi
cp "$FIRMWARE_VARS" "$work/vars.fd"
set -- "$@" -nodefaults -display none -no-reboot -monitor none -serial stdio \
    -drive "if=pflash,format=raw,unit=0,readonly=on,file=$FIRMWARE" -drive "if=pflash,format=raw,unit=1,file=$work/vars.fd" \
    -drive "file=$work/COUNT.IMG,format=raw,if=virtio"
if [ -f "$work/FULL.IMG" ]; then
    set -- "$@" -drive "file=$work/FULL.IMG,format=raw,if=virtio"
fi

# The shell waits 5 s for a key before it runs startup.nsh, and any key but
# Esc ends the wait: spaces, until the machine is gone.
ended=0
{ while sleep 0.2; do printf ' '; done; } | timeout 60 "$@" > "$work/serial" 2> "$work/qemu" || ended=$?

stage='image made'
for reached in 'shell reached' 'program ran' 'results written'; do
    if grep -q "count-test: $reached" "$work/serial"; then
        stage=$reached
    fi
done
if [ "$stage" = 'image made' ] && [ -s "$work/serial" ]; then
    stage='firmware started'
fi
fail() {
    echo "$run: $1 (the run reached: $stage)" >&2
    if [ -s "$work/qemu" ]; then
        echo "qemu said:" >&2
        cat "$work/qemu" >&2
    fi
    exit 1
}
case $ended in
0) ;;
124) fail "the machine did not shut down within 60 s" ;;
*) fail "qemu ended with status $ended" ;;
esac
[ "$stage" = 'results written' ] || fail "the machine shut down early"

failed=0
"$MCOPY" -n -i "$work/COUNT.IMG" ::RC.TXT "$work/rc"
got=$(tr -d '\r\n' < "$work/rc" | sed 's/ *$//')
if [ "$got" != "$status" ]; then
    echo "$run: status $got, expected $status" >&2
    failed=1
fi

if [ -n "$loaded" ]; then
    if ! "$MCOPY" -n -i "$work/COUNT.IMG" ::STATUS.TXT "$work/loaded" 2> /dev/null; then
        echo "$run: no STATUS.TXT from the loader" >&2
        failed=1
    elif [ "$(tr -d '\r\n' < "$work/loaded")" != "$loaded" ]; then
        echo "$run: the loader saw status $(tr -d '\r\n' < "$work/loaded"), expected $loaded" >&2
        failed=1
    fi
fi

image=$work/COUNT.IMG
if [ "${file%%:*}" = fs1 ]; then
    image=$work/FULL.IMG
fi
if ! "$MCOPY" -n -i "$image" "::${file#*:}" "$work/got" 2> /dev/null; then
    echo "$run: no file $file" >&2
    failed=1
elif [ "$holds" = prefix ]; then
    cat "$work/kept" "$work/numbers" > "$work/longest"
    kept=$(wc -c < "$work/kept") size=$(wc -c < "$work/got")
    if [ "$size" -lt "$kept" ] || ! head -c "$size" "$work/longest" | cmp -s - "$work/got"; then
        echo "$run: $file does not hold its earlier $kept bytes and then a prefix of the numbers; got:" >&2
        od -c "$work/got" | tail -n 5 >&2
        failed=1
    fi
elif ! cmp -s "$work/expected" "$work/got"; then
    echo "$run: $file is not as expected; expected:" >&2
    od -c "$work/expected" | tail -n 5 >&2
    echo "got:" >&2
    od -c "$work/got" | tail -n 5 >&2
    failed=1
fi

for volume in "$work/COUNT.IMG" "$work/FULL.IMG"; do
    if [ -f "$volume" ] && ! "$FSCK_FAT" -n "$volume" > "$work/fsck" 2>&1; then
        echo "$run: the file system of $(basename "$volume") is damaged:" >&2
        cat "$work/fsck" >&2
        failed=1
    fi
done
exit $failed
