#!/bin/sh
# fetch-kernels.sh
#
# Downloads from Debian's archive the kernel that each platform's preset
# names in its "kernel" object (a Debian architecture, a release, the
# flavour's metapackage and the image's name in /boot) and keeps the image
# alone, as boot/ARCHITECTURE/METAPACKAGE beside this script, for
# kernel-test.sh. The metapackage gives the versioned package, whose name
# changes with the kernel's ABI, as the archive keeps only the current one.
#
# apt works in a folder of its own, apt/ beside this script, removed at the
# end: its own sources, architectures, lists and cache, and an empty dpkg
# state, so that this machine's packages stay as they are. Its sources are
# this machine's mirrors (of its release and of its security updates), for
# each release that a preset names, with its updates and security updates.
# Run it in the source folder, as yourself:
#   sh tests/checks/kernel/fetch-kernels.sh
set -eu
cd "$(dirname "$0")"
apt=$PWD/apt
rm -rf "$apt" boot.new
trap 'rm -rf "$apt" boot.new' EXIT
mkdir -p "$apt/etc/apt/sources.list.d" "$apt/etc/apt/preferences.d" "$apt/var/lib/dpkg" \
    "$apt/var/lib/apt/lists/partial" "$apt/var/cache/apt/archives/partial" "$apt/debs"
: > "$apt/var/lib/dpkg/status"

kernels=$(cmake -D SOURCE_DIR=../../.. -P kernel-list.cmake)
[ -n "$kernels" ] || { echo "$0: no preset names a kernel" >&2; exit 1; }

# shellcheck disable=SC1091
. /etc/os-release
# shellcheck disable=SC2016
mirrors=$(apt-get indextargets --no-release-info --format '$(RELEASE) $(REPO_URI)' | sort -u)
archive=$(echo "$mirrors" | sed -n "s|^$VERSION_CODENAME ||p" | head -n 1)
security=$(echo "$mirrors" | sed -n "s|^$VERSION_CODENAME-security ||p" | head -n 1)
if [ -z "$archive" ]; then
    echo "$0: this machine's apt sources name no mirror of $VERSION_CODENAME" >&2
    exit 1
fi

keyring=/usr/share/keyrings/debian-archive-keyring.gpg
for release in $(echo "$kernels" | cut -d ' ' -f 2 | sort -u); do
    architectures=$(echo "$kernels" | awk -v release="$release" '$2 == release { print $1 }' | sort -u | paste -sd , -)
    options="[arch=$architectures signed-by=$keyring]"
    echo "deb $options $archive $release main"
    echo "deb $options $archive $release-updates main"
    if [ -n "$security" ]; then
        echo "deb $options $security $release-security main"
    fi
done > "$apt/etc/apt/sources.list"

# private TOOL ARGUMENT...: apt-get or apt-cache on the folder's own state.
architectures=$(echo "$kernels" | cut -d ' ' -f 1 | sort -u | paste -sd , -)
private() {
    tool=$1
    shift
    "$tool" -q -o "Dir=$apt" -o "Dir::State::status=$apt/var/lib/dpkg/status" \
        -o Dir::Cache::pkgcache=pkgcache.bin -o Dir::Cache::srcpkgcache=srcpkgcache.bin \
        -o "APT::Architectures=$architectures" -o Acquire::Languages=none \
        -o "APT::Sandbox::User=$(id -un)" "$@"
}

private apt-get update > /dev/null
mkdir boot.new
while read -r architecture release package image; do
    versioned=$(private apt-cache depends "$package:$architecture" |
        sed -n 's/^ *Depends: \(linux-image-[^:< ]*\).*/\1/p' | head -n 1)
    if [ -z "$versioned" ]; then
        echo "$0: $package of $architecture in $release depends on no linux-image package" >&2
        exit 1
    fi
    (cd "$apt/debs" && private apt-get download "$versioned:$architecture" > /dev/null)
    deb=$(echo "$apt/debs/"*.deb)
    mkdir -p "boot.new/$architecture"
    dpkg-deb --fsys-tarfile "$deb" | tar -x -O --wildcards "./boot/$image-*" > "boot.new/$architecture/$package"
    echo "$architecture/$package: $(basename "$deb"), $(stat -c %s "$deb") bytes;" \
        "its $image, $(stat -c %s "boot.new/$architecture/$package") bytes"
    rm "$deb"
done <<EOF
$kernels
EOF
rm -rf boot
mv boot.new boot
