#!/bin/sh
# deb-rebuild.sh SOURCE_PACKAGE_DIR RELEASE_DIR WORK_DIR
#
# A packager's rebuild of the release's Debian source package, as Debian's
# tools do it with nothing set: dpkg-source -x of its .dsc, then
# dpkg-buildpackage -us -uc -b, with its tests, in a cleared environment
# and with an empty home. The .deb it makes must be the release's, byte for
# byte, and the release's .buildinfo must record that .deb's SHA-256.
set -eu
[ $# = 3 ] || { echo "usage: $0 SOURCE_PACKAGE_DIR RELEASE_DIR WORK_DIR" >&2; exit 2; }
package=$1 release=$2 work=$3
rm -rf "$work"
mkdir -p "$work/home"
dsc=$(find "$package" -maxdepth 1 -name '*.dsc')
if ! dpkg-source --no-copy -x "$dsc" "$work/tree" > "$work/extract.log" 2>&1; then
    cat "$work/extract.log" >&2
    exit 1
fi
if ! (cd "$work/tree" && env -i PATH="$PATH" HOME="$work/home" dpkg-buildpackage -us -uc -b) > "$work/build.log" 2>&1; then
    echo "dpkg-buildpackage failed; the end of its log ($work/build.log):" >&2
    tail -n 30 "$work/build.log" >&2
    exit 1
fi

failed=0
for released in "$release"/*.deb; do
    name=$(basename "$released")
    if ! cmp -s "$released" "$work/$name"; then
        echo "the rebuilt $name differs from the release's:" >&2
        for deb in "$released" "$work/$name"; do
            echo "$deb:" >&2
            dpkg-deb --info "$deb" >&2
            dpkg-deb --contents "$deb" >&2
        done
        failed=1
    fi
    sum=$(sha256sum "$released" | cut -d ' ' -f 1)
    if ! grep -q -x " $sum [0-9]* $name" "$release"/*.buildinfo; then
        echo "the release's .buildinfo does not record $name as released (SHA-256 $sum)" >&2
        failed=1
    fi
done
[ $failed = 0 ] && echo "the packager's rebuild gives the release's packages"
exit $failed
