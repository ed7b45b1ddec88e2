#!/bin/sh
# run-dosbox.sh WORK
#
# Runs WORK/c/RUN.BAT under DOSBox, headless, with WORK/c as drive C: and,
# where there is one, the floppy image WORK/B.IMG as drive B:. Fails when
# DOSBox fails or the batch does not finish.
set -eu
work=$1
mkdir -p "$work/home"
floppy=
if [ -f "$work/B.IMG" ]; then
    floppy="imgmount b \"$work/B.IMG\" -t floppy"
fi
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
$floppy
c:
call RUN.BAT
exit
CONF

# No display, no sound, and nothing written to the user's home.
if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work/home" \
    timeout 60 dosbox -conf "$work/dosbox.conf" -noconsole > "$work/dosbox.log" 2>&1 ||
    [ ! -f "$work/c/DONE.TXT" ]; then
    echo "DOSBox failed, or RUN.BAT did not finish:" >&2
    cat "$work/dosbox.log" >&2
    exit 1
fi
