#!/bin/sh
# reuse-lint.sh REUSE SOURCE_DIR WORK_DIR
#
# Every file that git tracks in SOURCE_DIR, as it is now, states its
# licence and copyright as REUSE asks: reuse lint over a copy of those
# files alone, so that neither build trees nor a developer's untracked
# files count.
set -eu
[ $# = 3 ] || { echo "usage: $0 REUSE SOURCE_DIR WORK_DIR" >&2; exit 2; }
reuse=$1 source=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
sh "$(dirname "$0")/tracked-files.sh" "$source" | (cd "$source" && tar --null --files-from=- -cf -) | tar -xf - -C "$work"
cd "$work"
"$reuse" lint
