#!/bin/sh
# stripped-size.sh CMAKE BUILD_DIR WORK READELF
#
# Passes when the build's program, installed into WORK and stripped as the
# release packs it (cmake/scripts/install-stripped.cmake), has no symbol
# table left and is under 4,096 bytes. A strip that fails stops the
# install; one that cannot read the program and says nothing would leave
# its symbols.
set -eu
[ $# = 4 ] || { echo "usage: $0 CMAKE BUILD_DIR WORK READELF" >&2; exit 2; }
cmake=$1 build=$2 work=$3 readelf=$4
"$cmake" -D BUILD_DIR="$build" -D WORK="$work" -P "$(dirname "$0")/../../cmake/scripts/install-stripped.cmake" > /dev/null
program=$work/installed/bin/count
sections=$("$readelf" -SW "$program")
if echo "$sections" | grep -q ' \.symtab '; then
    echo "$program still has its symbol table: the build's strip did not strip it" >&2
    exit 1
fi
size=$(stat -c %s "$program")
echo "stripped: $size bytes, to be under 4096"
[ "$size" -lt 4096 ]
