#!/bin/sh
# run-freedos.sh CPU WORK
#
# Boots a copy of the FreeDOS floppy FREEDOS_IMAGE under qemu-system-i386
# with -cpu CPU, headless, and runs WORK/c/RUN.BAT on it, from drive A:,
# with the floppy image WORK/B.IMG, where there is one, as drive B:. Copies
# the .TXT files back into WORK/c. Fails when the machine does not end
# through QUIT.COM, in time. MCOPY names mtools' mcopy.
set -eu
cpu=$1 work=$2
export MTOOLS_SKIP_CHECK=1
image=$work/A.IMG
cp "$FREEDOS_IMAGE" "$image"
chmod u+w "$image"
printf '%s\r\n' '@ECHO OFF' 'CALL RUN.BAT' 'QUIT.COM' > "$work/AUTOEXEC.BAT"
"$MCOPY" -o -i "$image" "$work/AUTOEXEC.BAT" "$work"/c/* ::

set -- -drive "file=$image,format=raw,if=floppy,index=0"
if [ -f "$work/B.IMG" ]; then
    set -- "$@" -drive "file=$work/B.IMG,format=raw,if=floppy,index=1"
fi
# QUIT.COM writes 0 to the exit port, which qemu ends with as (0 << 1) | 1.
status=0
timeout 60 qemu-system-i386 -cpu "$cpu" -display none -no-reboot -serial none -monitor none \
    -boot a -device isa-debug-exit,iobase=0xf4,iosize=0x04 "$@" > "$work/qemu.log" 2>&1 || status=$?
if [ "$status" != 1 ]; then
    echo "qemu ended with status $status, not through QUIT.COM:" >&2
    cat "$work/qemu.log" >&2
    exit 1
fi
"$MCOPY" -n -o -i "$image" '::*.TXT' "$work/c/"
