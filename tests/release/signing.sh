#!/bin/sh
# signing.sh CMAKE SCRIPTS_DIR GPG SQV WORK_DIR
#
# The release's signing, from the maintainer's key to a user's check: a
# small release (two files and their SHA256SUMS, by the release's own
# scripts in SCRIPTS_DIR) is signed with a key made here, in a keyring of
# its own that is removed after, then checked as the README tells a user:
# sqv with the published key over SHA256SUMS and the source archive, then
# sha256sum -c. The good release must pass; a changed line of SHA256SUMS,
# a changed file and a changed source archive must each fail. Without a
# key, the release has no signature and says so, and a signature of an
# earlier build does not stay.
# The checks and the changes below are functions called by name.
# shellcheck disable=SC2317
set -eu
[ $# = 5 ] || { echo "usage: $0 CMAKE SCRIPTS_DIR GPG SQV WORK_DIR" >&2; exit 2; }
cmake=$1 scripts=$2 gpg=$3 sqv=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
GNUPGHOME=$(mktemp -d)
export GNUPGHOME
trap 'gpgconf --kill gpg-agent 2>/dev/null || true; rm -rf "$GNUPGHOME"' EXIT
"$gpg" --batch --quiet --passphrase '' --quick-gen-key 'count signing test <count@example.org>' ed25519 sign never
key=$("$gpg" --batch --quiet --with-colons --list-secret-keys | awk -F: '$1 == "fpr" { print $10; exit }')

dist=$work/dist
mkdir "$dist"
printf 'the source' > "$dist/count-0.0.0.tar.gz"
printf 'a program' > "$dist/count-0.0.0-wasi.wasm"
# sign DIR [KEY]: the release's last step over DIR, as release.cmake runs it.
sign() {
    COUNT_SIGNING_KEY=${2-} "$cmake" -D "FILES=$1/count-0.0.0.tar.gz;$1/count-0.0.0-wasi.wasm" -D "OUT=$1/SHA256SUMS" \
        -P "$scripts/sha256sums.cmake" &&
    COUNT_SIGNING_KEY=${2-} "$cmake" -D "GPG=$gpg" -D "DIST=$1" -D "FILES=SHA256SUMS;count-0.0.0.tar.gz" \
        -P "$scripts/sign-release.cmake"
}
sign "$dist" "$key"

# What a user runs in the folder of the downloaded files, each check on
# its own, as the README gives them; sqv prints the signer's fingerprint.
sums() { "$sqv" --keyring signing-key.asc SHA256SUMS.asc SHA256SUMS; }
source_archive() { "$sqv" --keyring signing-key.asc count-0.0.0.tar.gz.asc count-0.0.0.tar.gz; }
files() { sha256sum --quiet -c SHA256SUMS; }
failed=0
for check in sums source_archive files; do
    if ! output=$(cd "$dist" && "$check"); then
        echo "the signed release fails the user's check of its $check" >&2
        failed=1
    elif [ "$check" != files ] && [ "$output" != "$key" ]; then
        echo "sqv named the signer \"$output\", not the key $key" >&2
        failed=1
    fi
done

# Changes to a copy of the signed release, each of which one check must
# catch.
other_sum=$(printf other | sha256sum | cut -c 1-64)
changed_sum() { sed -i "1s/^[0-9a-f]*/$other_sum/" SHA256SUMS; }
changed_file() { printf 'another program' > count-0.0.0-wasi.wasm; }
changed_source() { printf 'other source' > count-0.0.0.tar.gz; }
signed_by_another_key() {
    "$gpg" --batch --quiet --passphrase '' --quick-gen-key 'someone else <else@example.org>' ed25519 sign never &&
        "$gpg" --batch --yes --local-user else@example.org --armor --detach-sign SHA256SUMS
}
while read -r change check; do
    copy=$work/changed
    rm -rf "$copy"
    cp -R "$dist" "$copy"
    (cd "$copy" && "$change")
    if (cd "$copy" && "$check") > /dev/null 2>&1; then
        echo "the user's check of the $check passes a release with the change $change" >&2
        failed=1
    fi
done <<EOF
changed_sum sums
changed_file files
changed_source source_archive
signed_by_another_key sums
EOF

# Without a key: no signature, the earlier one gone, and a message.
if ! sign "$dist" > "$work/unsigned.log" 2>&1; then
    echo "the unsigned release failed:" >&2
    cat "$work/unsigned.log" >&2
    failed=1
fi
if [ -n "$(find "$dist" -name '*.asc')" ]; then
    echo "an unsigned release keeps signatures: $(find "$dist" -name '*.asc')" >&2
    failed=1
fi
# CMake wraps a warning's lines.
if ! tr -s ' \n' '  ' < "$work/unsigned.log" | grep -q 'is not signed'; then
    echo "an unsigned release does not say so:" >&2
    cat "$work/unsigned.log" >&2
    failed=1
fi
[ $failed = 0 ] && echo "signed by $key, checked by sqv"
exit $failed
