#!/bin/sh
# tracked-files.sh SOURCE_DIR
#
# Prints the files that git tracks in the work tree SOURCE_DIR and that are
# still there, as they are now, changed or not: sorted, each ended by a NUL,
# for tar --null --files-from.
set -eu
[ $# = 1 ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
list=$(mktemp) deleted=$(mktemp)
trap 'rm -f "$list" "$deleted"' EXIT
git -C "$1" ls-files -z --cached | sort -z > "$list"
git -C "$1" ls-files -z --deleted | sort -z > "$deleted"
comm -z -23 "$list" "$deleted"
