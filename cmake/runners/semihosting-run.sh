#!/bin/sh
# semihosting-run.sh QEMU MACHINE PROGRAM [ARG...]
#
# Runs PROGRAM, a bare-metal image, under QEMU, a system emulator, on the
# board that MACHINE names (qemu's options for it, split at spaces, such as
# "-M virt -bios none"), with semihosting: its output comes on this
# standard output and its status is this script's. The ARGs are dropped, so
# that any number of them runs the image: it never asks for its command
# line (it makes no SYS_GET_CMDLINE), and qemu would take them only inside
# one option of its own, -semihosting-config, which the kernel, limiting
# each argument of a program to 128 KiB, refuses to start beyond that.
#
# No display, serial line, monitor or parallel port: qemu gives each a
# console of its own by default. -nographic would put the consoles on
# standard output, make it non-blocking and abort where it is closed; qemu
# 10 keeps a console's screen in a memfd, which a file-size limit makes it
# abort on, and which takes descriptor 1 where standard output is closed.
set -eu
[ $# -ge 3 ] || { echo "usage: $0 QEMU MACHINE PROGRAM [ARG...]" >&2; exit 2; }
qemu=$1 machine=$2 program=$3
# MACHINE is split into options, never expanded as a pattern.
set -f
# shellcheck disable=SC2086
exec "$qemu" $machine -display none -serial none -monitor none -parallel none \
    -semihosting-config enable=on,target=native -kernel "$program"
