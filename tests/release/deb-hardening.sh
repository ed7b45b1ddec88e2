#!/bin/sh
# deb-hardening.sh DIST_DIR WORK_DIR
#
# Runs hardening-check on the program of the Debian package in DIST_DIR,
# unpacked into WORK_DIR, asking for what can show on the program's CPU and
# what this hardening-check knows of:
#   the stack protector        never: no function of the program has a
#                              buffer for it to guard
#   control-flow protection    never: Debian 12's C start-up files (crt1.o,
#                              crti.o, crtn.o) carry no CET marking, so the
#                              linker leaves the property off whatever
#                              -fcf-protection does
#   branch protection          on arm64 alone, whose instructions it is;
#                              hardening-check 2.25 (Debian 13) looks for it
#                              on every CPU, and 2.23 (Debian 12) not at all
set -eu
[ $# = 2 ] || { echo "usage: $0 DIST_DIR WORK_DIR" >&2; exit 2; }
dist=$1 work=$2
set -- "$dist"/*.deb
[ $# = 1 ] || { echo "expected one Debian package in $dist, found: $*" >&2; exit 1; }
deb=$1
rm -rf "$work"
dpkg-deb -x "$deb" "$work"
set -- --nostackprotector --nocfprotection
if [ "$(dpkg-deb -f "$deb" Architecture)" != arm64 ] &&
    hardening-check --help 2>&1 | grep -q -e --nobranchprotection; then
    set -- "$@" --nobranchprotection
fi
hardening-check "$@" "$work/usr/bin/count"
