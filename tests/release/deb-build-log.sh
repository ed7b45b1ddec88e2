#!/bin/sh
# deb-build-log.sh SOURCE_DIR WORK_DIR
#
# Builds the Debian package with its tests, as a packager would with
# Debian's defaults, from the work tree's tracked files as they are now,
# and checks its build log as Debian's QA does: blhc --all finds nothing
# (the same hardening flags on every compile and link line, the test
# harness's included), and no compile or link line carries a flag twice.
set -eu
[ $# = 2 ] || { echo "usage: $0 SOURCE_DIR WORK_DIR" >&2; exit 2; }
source=$1 work=$2
rm -rf "$work"
mkdir -p "$work/count" "$work/home" "$work/config"
sh "$(dirname "$0")/tracked-files.sh" "$source" > "$work/present"
(cd "$source" && tar --null --files-from="$work/present" -cf -) | tar -xf - -C "$work/count"
log=$work/build.log
if ! (cd "$work/count" && env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    DEB_BUILD_OPTIONS=parallel=4 dpkg-buildpackage --no-sign --build=binary) > "$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "the package's build failed; the whole log: $log" >&2
    exit 1
fi
failed=0
found=$(blhc --all "$log") || true
if [ -n "$found" ]; then
    echo "blhc --all on $log:" >&2
    echo "$found" >&2
    failed=1
fi
twice=$(grep -E '(^| )/usr/bin/c\+\+ ' "$log" | sed 's|.*/usr/bin/c++ ||' |
    awk '{ delete seen; for (i = 1; i <= NF; i++) if ($i ~ /^-/ && seen[$i]++) print $i ": " $0 }')
if [ -n "$twice" ]; then
    echo "a flag twice on a line of $log:" >&2
    echo "$twice" >&2
    failed=1
fi
exit $failed
