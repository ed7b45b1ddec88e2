#!/bin/sh
# cortex-m-run.sh QEMU PROGRAM [ARG...]
#
# Runs PROGRAM, an image for the MPS2 board's AN385, on qemu-system-arm's
# Cortex-M3 with semihosting: its output comes on this standard output and
# its status is this script's. The arguments are the program's, its
# semihosting command line, and never reach qemu's options. No display,
# serial line, monitor or parallel port: qemu gives each a console of its
# own by default. -nographic would put the consoles on standard output,
# make it non-blocking and abort where it is closed; qemu 10 keeps a
# console's screen in a memfd, which a file-size limit makes it abort on,
# and which takes descriptor 1 where standard output is closed.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 QEMU PROGRAM [ARG...]" >&2; exit 2; }
qemu=$1 program=$2
shift 2

# Sets value to an argument as a value of qemu's options, in which a comma
# is doubled.
escape() {
    rest=$1 value=
    while :; do
        case $rest in
            *,*) value=$value${rest%%,*},, rest=${rest#*,} ;;
            *) value=$value$rest && return ;;
        esac
    done
}

escape "$program"
config=enable=on,target=native,arg=$value
for arg do
    escape "$arg"
    config=$config,arg=$value
done
exec "$qemu" -M mps2-an385 -cpu cortex-m3 -display none -serial none -monitor none -parallel none \
    -semihosting-config "$config" -kernel "$program"
