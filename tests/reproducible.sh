#!/bin/sh
# reproducible.sh SOURCE_DIR WORK_DIR
#
# Builds the release twice, from two copies of the source tree at different
# paths, under a different umask, time zone and locale, with the last
# commit's time as SOURCE_DATE_EPOCH, and passes when both give the same
# SHA256SUMS. The first copy's release stays in WORK_DIR/first for the
# checks of its packages.
set -eu
[ $# = 2 ] || { echo "usage: $0 SOURCE_DIR WORK_DIR" >&2; exit 2; }
source=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

# The tracked and the new files of the work tree, as they are now.
git -C "$source" ls-files -z --cached --others --exclude-standard | sort -z > "$work/files"
git -C "$source" ls-files -z --deleted | sort -z > "$work/deleted"
comm -z -23 "$work/files" "$work/deleted" > "$work/present"
copy() {
    mkdir -p "$1"
    (cd "$source" && tar --null --files-from="$work/present" -cf -) | tar -xf - -C "$1"
}
copy "$work/first"
copy "$work/second/at/another/depth"

build() {
    if ! (cd "$1" && cmake --workflow --preset release) > "$1.log" 2>&1; then
        echo "the release in $1 failed:" >&2
        tail -n 30 "$1.log" >&2
        exit 1
    fi
}
(umask 022 && TZ=UTC LC_ALL=C build "$work/first")
(umask 077 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 build "$work/second/at/another/depth")

if ! cmp -s "$work/first/build/release/SHA256SUMS" "$work/second/at/another/depth/build/release/SHA256SUMS"; then
    echo "the two releases differ:" >&2
    diff "$work/first/build/release/SHA256SUMS" "$work/second/at/another/depth/build/release/SHA256SUMS" >&2 || true
    exit 1
fi
cat "$work/first/build/release/SHA256SUMS"
