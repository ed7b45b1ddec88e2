#!/bin/sh
# kernel-test.sh BUILD KERNEL CONSOLE TRAP QEMU [OPTION...]
#
# Boots Debian's KERNEL headless under QEMU, qemu's system emulator with the
# machine's OPTIONs, with an initramfs of its own: init.cpp's cases, built
# static for the CPU, and the program of the platform's build BUILD,
# stripped as the release packs it. The init prints a line a case on the
# CONSOLE (ttyS0, say), then a line "done: N cases, M ok", and powers the
# machine off; it passes where it printed that line with every case ok.
# TRAP is the signal that a refused exit must end with (SIGTRAP, say). The
# environment names the rest:
#   CMAKE       cmake, which installs the build as the release packs it
#   WARNINGS    the warnings of the project's own code, for init.cpp
#   CXX         Debian's cross compiler for the CPU, on glibc
#   AUDIT_ARCH  the CPU's AUDIT_ARCH_... constant, for the seccomp filter
#   CPIO        cpio, which packs the initramfs
# qemu ends with status 0 when the kernel panics too, so only the lines
# tell.
set -eu

[ $# -ge 5 ] || { echo "usage: $0 BUILD KERNEL CONSOLE TRAP QEMU [OPTION...]" >&2; exit 2; }
build=$1 kernel=$2 console=$3 signal=$4
shift 4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/root"
# shellcheck disable=SC2086 # WARNINGS is a list of options
"$CXX" -std=c++20 -static -O2 -s $WARNINGS -Werror -D "COUNT_AUDIT_ARCH=$AUDIT_ARCH" \
    -o "$work/root/init" "$(dirname "$0")/init.cpp"
"$CMAKE" -D BUILD_DIR="$build" -D WORK="$work" -P "$(dirname "$0")/../../../cmake/scripts/install-stripped.cmake" \
    > /dev/null
cp "$work/installed/bin/count" "$work/root/count"
(cd "$work/root" && find . | LC_ALL=C sort | "$CPIO" --create --format=newc --owner=0:0 --quiet) > "$work/initramfs"

# panic=-1 and -no-reboot end qemu at once where the kernel panics (as when
# init fails); loglevel=1 keeps all but a panic's messages off the console,
# between the init's lines.
ended=0
timeout 120 "$@" -nodefaults -display none -no-reboot -monitor none -serial stdio -m 256 \
    -kernel "$kernel" -initrd "$work/initramfs" \
    -append "console=$console rdinit=/init panic=-1 loglevel=1 -- $signal" \
    < /dev/null > "$work/console" 2>&1 || ended=$?

# The init's lines, wherever a line of the firmware's left off.
tr -d '\r' < "$work/console" | sed -n 's/.*\(count-kernel: \)/\1/p' > "$work/lines"
cat "$work/lines"
fail() {
    echo "$1; the console said:" >&2
    tail -n 40 "$work/console" >&2
    exit 1
}
case $ended in
0) ;;
124) fail "the machine did not power off within 120 s" ;;
*) fail "qemu ended with status $ended" ;;
esac
summary=$(sed -n 's/^count-kernel: done: \([0-9]*\) cases, \([0-9]*\) ok$/\1 \2/p' "$work/lines")
[ -n "$summary" ] || fail "the init did not finish its cases"
cases=${summary% *} ok=${summary#* }
passed=$(grep -c '^count-kernel: [a-z_]* ok$' "$work/lines" || true)
if [ "$cases" -eq 0 ] || [ "$ok" -ne "$cases" ] || [ "$passed" -ne "$cases" ]; then
    echo "of $cases cases, $ok ok, and $passed lines say ok" >&2
    exit 1
fi
