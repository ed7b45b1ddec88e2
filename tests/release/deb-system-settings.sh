#!/bin/sh
# deb-system-settings.sh CMAKE BUILD_DEB_SCRIPT WORK_DIR
#
# A setting in /etc/dpkg/buildflags.conf, which no environment shuts out,
# must stop the release's Debian package, naming it. The script runs in a
# mount namespace of its own, in a user namespace where this is not root,
# over a copy of /etc/dpkg that has such a setting; this machine's own
# /etc/dpkg stays as it is.
set -eu
[ $# = 3 ] || { echo "usage: $0 CMAKE BUILD_DEB_SCRIPT WORK_DIR" >&2; exit 2; }
cmake=$1 script=$2 work=$3
if ! unshare --map-root-user --mount true 2>/dev/null; then
    echo "skipped: this machine allows no mount namespace in a user namespace (unshare --map-root-user --mount)"
    exit 0
fi
rm -rf "$work"
mkdir -p "$work"
cp -R /etc/dpkg "$work/etc-dpkg"
echo 'APPEND CXXFLAGS -O0' >> "$work/etc-dpkg/buildflags.conf"
setting='/etc/dpkg/buildflags.conf: APPEND CXXFLAGS -O0'
# shellcheck disable=SC2016 # expanded by the inner shell
if unshare --map-root-user --mount sh -c 'mount --bind "$1" /etc/dpkg && exec "$2" -D SOURCE="$3/none.tar.gz" -D WORK="$3/deb" -D DIST="$3" -D FILES=none.deb -P "$4"' \
    sh "$work/etc-dpkg" "$cmake" "$work" "$script" > "$work/log" 2>&1; then
    echo "the package was built with a setting in /etc/dpkg/buildflags.conf" >&2
    exit 1
fi
if ! grep -q -F "$setting" "$work/log"; then
    echo "the release failed, but without naming the setting ($setting):" >&2
    cat "$work/log" >&2
    exit 1
fi
echo "the release stopped, naming the setting:"
cat "$work/log"
