#!/bin/sh
# dos-test.sh STATUS REFERENCE PROGRAM.COM [FILE...]
#
# Runs PROGRAM.COM under DOSBox, headless, with its standard output
# redirected to a file, and passes when its ERRORLEVEL is STATUS and, unless
# REFERENCE is -, its output is byte for byte what the host program
# REFERENCE writes. FILEs are put beside PROGRAM.COM on drive C:.
set -eu

[ $# -ge 3 ] || { echo "usage: $0 STATUS REFERENCE PROGRAM.COM [FILE...]" >&2; exit 2; }
status=$1 reference=$2 program=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/c" "$work/home"
cp "$program" "$@" "$work/c/"
name=$(basename "$program")

# DOSBox's own exit status is always 0, so the ERRORLEVEL comes back in a
# file. Redirections on an IF line apply even when its test is false, hence
# the jumps.
printf '%s\r\n' '@ECHO OFF' "$name > OUT.TXT" \
    'IF ERRORLEVEL 2 GOTO MANY' 'IF ERRORLEVEL 1 GOTO ONE' \
    'ECHO 0 > RC.TXT' 'GOTO END' \
    ':ONE' 'ECHO 1 > RC.TXT' 'GOTO END' \
    ':MANY' 'ECHO 2 or more > RC.TXT' \
    ':END' > "$work/c/RUN.BAT"

cat > "$work/dosbox.conf" <<CONF
[cpu]
cputype=386
cycles=max
[mixer]
nosound=true
[speaker]
pcspeaker=false
[autoexec]
mount c "$work/c"
c:
call RUN.BAT
exit
CONF

# No display, no sound, and nothing written to the user's home.
if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work/home" \
    timeout 60 dosbox -conf "$work/dosbox.conf" -noconsole > "$work/dosbox.log" 2>&1; then
    echo "DOSBox failed or timed out:" >&2
    cat "$work/dosbox.log" >&2
    exit 1
fi

if [ ! -f "$work/c/RC.TXT" ]; then
    echo "$name did not finish:" >&2
    cat "$work/dosbox.log" >&2
    exit 1
fi
got=$(tr -d '\r\n' < "$work/c/RC.TXT")
failed=0
if [ "$got" != "$status" ]; then
    echo "$name: ERRORLEVEL $got, expected $status" >&2
    failed=1
fi
if [ "$reference" != - ]; then
    "$reference" > "$work/expected"
    if ! cmp "$work/expected" "$work/c/OUT.TXT"; then
        echo "expected (from $reference):" >&2
        od -c "$work/expected" >&2
        echo "got:" >&2
        od -c "$work/c/OUT.TXT" >&2
        failed=1
    fi
fi
exit $failed
