#!/bin/sh
# stripped-size.sh CMAKE BUILD_DIR PREFIX READELF
#
# Passes when the build's program, installed into PREFIX and stripped as
# the release packs it, has no symbol table left and is under 4,096 bytes.
# cmake --install --strip ignores the strip's status, and a strip that
# cannot read the program leaves it whole.
set -eu
[ $# = 4 ] || { echo "usage: $0 CMAKE BUILD_DIR PREFIX READELF" >&2; exit 2; }
cmake=$1 build=$2 prefix=$3 readelf=$4
"$cmake" --install "$build" --prefix "$prefix" --strip > /dev/null
program=$prefix/bin/count
sections=$("$readelf" -SW "$program")
if echo "$sections" | grep -q ' \.symtab '; then
    echo "$program still has its symbol table: the build's strip did not strip it" >&2
    exit 1
fi
size=$(stat -c %s "$program")
echo "stripped: $size bytes, to be under 4096"
[ "$size" -lt 4096 ]
