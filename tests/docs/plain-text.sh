#!/bin/sh
# plain-text.sh FILE...
#
# Passes when every file is plain ASCII text (no byte outside space to
# tilde, but the line ends) with no line over 79 columns, as a DOS screen
# and Windows's Notepad show the README and the licence of the archives.
failed=0
for file in "$@"; do
    if LC_ALL=C grep -n '[^ -~]' "$file" >&2; then
        echo "$file: a byte that is not plain ASCII, above" >&2
        failed=1
    fi
    LC_ALL=C awk 'length > 79 { print FILENAME ":" FNR ": over 79 columns"; bad = 1 } END { exit bad }' "$file" >&2 ||
        failed=1
done
exit $failed
