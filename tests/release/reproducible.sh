#!/bin/sh
# reproducible.sh SOURCE_DIR WORK_DIR
#
# Builds the release twice and passes when both give the same SHA256SUMS
# and the release folder holds nothing else:
#   first   from a copy of the git work tree as it is now, which dates the
#           release by its last commit; umask 022, UTC, the C locale
#   second  from the first's Debian source package (its source archive and
#           debian/), unpacked at another depth in a temporary folder, which
#           dates it by what the archive records; umask 077, another time
#           zone and locale, a packager's dpkg settings (in the environment
#           and in the user's configuration), compiler flags in the
#           environment, and, when this runs as root, as nobody
# The first's release stays in WORK_DIR/first for the checks of its files,
# and its source package, with the source archive under the name Debian
# gives it, in WORK_DIR/source-package.
set -eu
[ $# = 2 ] || { echo "usage: $0 SOURCE_DIR WORK_DIR" >&2; exit 2; }
source=$1 work=$2
rm -rf "$work"
mkdir -p "$work/first"
unset SOURCE_DATE_EPOCH

# The work tree as it is now: its tracked files, as the source archive
# takes them, and its history.
sh "$(dirname "$0")/tracked-files.sh" "$source" > "$work/present"
(cd "$source" && tar --null --files-from="$work/present" -cf - .git) | tar -xf - -C "$work/first"

# build TREE LOG [AS_USER]: the release of TREE, its output in LOG, which
# stays in WORK_DIR. A failed build shows its first error, which a parallel
# make can leave far above the end of the log: CMake's, a compiler's, a
# failed step of make's or of the release's own runs, not a line that
# merely names an option such as -Werror=format-security.
build() {
    if ! (cd "$1" && $3 cmake --workflow --preset release) > "$2" 2>&1; then
        echo "the release in $1 failed; its first error:" >&2
        grep -m 1 -n -B 4 -A 12 -E '^CMake Error|: (fatal )?error:|\*\*\*|^The release file |^dpkg-[a-z]*: error' "$2" >&2 ||
            tail -n 30 "$2" >&2
        echo "the whole log: $2" >&2
        exit 1
    fi
}
(umask 022 && TZ=UTC LC_ALL=C build "$work/first" "$work/first.log" "")

first=$work/first/build/release/dist
version=$(sed -n 's/.*  count-\([0-9.]*\)\.tar\.gz$/\1/p' "$first/SHA256SUMS")
package=$work/source-package
mkdir "$package"
cp "$first"/*.dsc "$first"/*.debian.tar.xz "$package/"
cp "$first/count-$version.tar.gz" "$package/count_$version.orig.tar.gz"
# The second tree goes where any user can reach, since the work tree may
# sit in root's home; it is removed at the end.
second_root=$(mktemp -d)
trap 'rm -rf "$second_root"' EXIT
mkdir -p "$second_root/at/another/depth"
dpkg-source --no-copy -x "$package"/*.dsc "$second_root/at/another/depth/count-$version" > /dev/null
# dpkg settings that would change the package, and a compiler's flags that
# would change any file, were they to reach their builds.
mkdir -p "$second_root/config/dpkg"
echo 'APPEND CXXFLAGS -O0' > "$second_root/config/dpkg/buildflags.conf"
second_tree=$second_root/at/another/depth/count-$version
as_user=
if [ "$(id -u)" = 0 ]; then
    chmod 755 "$second_root"
    chown -R nobody "$second_root"
    as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=$second_root TMPDIR=$second_root"
fi
(umask 077 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$second_root/config \
    DEB_CXXFLAGS_APPEND=-O0 DEB_LDFLAGS_MAINT_APPEND=-Wl,--no-as-needed DEB_BUILD_MAINT_OPTIONS=hardening=-all \
    DEB_BUILD_OPTIONS=nostrip DPKG_DEB_COMPRESSOR_TYPE=gzip CXXFLAGS=-O0 CFLAGS=-O0 LDFLAGS=-Wl,--no-as-needed \
    build "$second_tree" "$work/second.log" "$as_user")
second=$second_tree/build/release/dist

failed=0
if ! cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS"; then
    echo "the two releases differ:" >&2
    diff "$first/SHA256SUMS" "$second/SHA256SUMS" >&2 || true
    failed=1
fi
for dist in "$first" "$second"; do
    listed=$( (sed 's/^[0-9a-f]*  //' "$dist/SHA256SUMS"; echo SHA256SUMS) | sort)
    present=$(find "$dist" -mindepth 1 -printf '%f\n' | sort)
    if [ "$listed" != "$present" ]; then
        echo "$dist holds other files than the release's:" >&2
        echo "$present" >&2
        failed=1
    fi
done
cat "$first/SHA256SUMS"
exit $failed
