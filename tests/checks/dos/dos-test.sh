#!/bin/sh
# dos-test.sh EMULATOR CASE
#
# Runs one case of the DOS tests on one DOS and checks the ERRORLEVEL and
# the files it leaves. EMULATOR is dosbox (DOSBox), dosbox-x:CPU (DOSBox-X,
# with that cputype) or freedos:CPU (the FreeDOS kernel under qemu, with
# that -cpu). The environment names what the cases need:
#   DOS_BUILD         the dos preset's build: COUNT.COM, tests/checks/dos/*.COM
#   PROGRAM           the COUNT.COM to run, where not DOS_BUILD's (a release's)
#   REFERENCE_FORMAT  this machine's format_reference, for FMTTEST.COM
#   FREEDOS_IMAGE     the FreeDOS boot floppy, for freedos
#   NODE              node, for dosbox-x
#   MCOPY, MDIR       mtools; MKFS_FAT, FSCK_FAT dosfstools
set -eu

[ $# = 2 ] || { echo "usage: $0 EMULATOR CASE" >&2; exit 2; }
emulator=$1 case=$2
here=$(dirname "$0")
export MTOOLS_SKIP_CHECK=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/c"
cp "${PROGRAM:-$DOS_BUILD/COUNT.COM}" "$work/c/COUNT.COM"
cp "$DOS_BUILD"/tests/checks/dos/*.COM "$work/c/"

# A full 1.44 MB floppy in B.IMG whose one file, FILL.TXT, has $1 bytes of
# room left in its last cluster, and no free cluster: a DOS write to it
# gets only those bytes.
full_floppy() {
    "$MKFS_FAT" -C "$work/B.IMG" 1440 > /dev/null
    head -c $((512 - $1)) /dev/zero | tr '\0' x > "$work/fill"
    "$MCOPY" -i "$work/B.IMG" "$work/fill" ::FILL.TXT
    free=$("$MDIR" -i "$work/B.IMG" :: | sed -n 's/ *\([0-9 ]*\) bytes free/\1/p' | tr -d ' ')
    head -c "$free" /dev/zero > "$work/pad"
    "$MCOPY" -i "$work/B.IMG" "$work/pad" ::PAD.BIN
}

# What the program writes.
numbers() { printf '0 1 2 3 4 5 6 7 8 9 10 11 12 '; }

# Each case: the command DOS runs, the ERRORLEVEL it must end with, and the
# files to check, as NAME=EXPECTED pairs (b:NAME for a file on the floppy),
# with the expected bytes in files of $work: numbers and empty for every
# case, and what else a case makes.
numbers > "$work/numbers"
: > "$work/empty"
case $case in
output)
    run='COUNT.COM > OUT.TXT' status=0 check='OUT.TXT=numbers' ;;
stdout_closed)
    run='NOSTDOUT.COM' status=1 check= ;;
format)
    run='FMTTEST.COM > OUT.TXT' status=0 check='OUT.TXT=format'
    "$REFERENCE_FORMAT" > "$work/format" ;;
old_cpu)
    # The refusal goes to standard error alone, and nothing to standard output.
    run='ERRFILE.COM > OUT.TXT' status=1 check='OUT.TXT=empty ERR.TXT=refusal'
    printf 'count: needs an 80386 or later processor\r\n' > "$work/refusal" ;;
short_memory)
    # A memory block one paragraph short of what the program asks for: it
    # must refuse before it touches memory outside the block, and DOS must
    # go on to run the rest of the batch.
    run='SHORTMEM.COM > OUT.TXT' status=1 check='OUT.TXT=empty ERR.TXT=refusal'
    printf 'count: not enough memory\r\n' > "$work/refusal" ;;
fitting_memory)
    run='FITMEM.COM > OUT.TXT' status=0 check='OUT.TXT=numbers ERR.TXT=empty' ;;
longer_file)
    # Standard output on the start of a longer file: the output replaces
    # its first 29 bytes, and the rest stays, which a write of no bytes, to
    # DOS an order to end the file there, would cut off.
    run='LONGOUT.COM' status=0 check='LONG.TXT=overwritten'
    tail='and the rest of the file, which stays'
    { numbers | tr '0-9 ' x; printf '%s\r\n' "$tail"; } > "$work/c/LONG.TXT"
    { numbers; printf '%s\r\n' "$tail"; } > "$work/overwritten" ;;
write_error_29)
    # inject.S's launchers. A write that fails leaves nothing: with error
    # 29, a write fault, which is also the count asked for, only the carry
    # tells of it.
    run='FAILW29.COM > OUT.TXT' status=1 check='OUT.TXT=empty' ;;
write_error_5)
    run='FAILW5.COM > OUT.TXT' status=1 check='OUT.TXT=empty' ;;
close_error)
    run='FAILCLOS.COM > OUT.TXT' status=1 check='OUT.TXT=numbers' ;;
upper_halves_changed)
    run='UPPERS.COM > OUT.TXT' status=0 check='OUT.TXT=numbers' ;;
direction_flag_set)
    run='SETDF.COM > OUT.TXT' status=0 check='OUT.TXT=numbers' ;;
high_esp)
    run='HIGHESP.COM > OUT.TXT' status=0 check='OUT.TXT=numbers' ;;
dirty_memory)
    run='DIRTYMEM.COM > OUT.TXT' status=0 check='OUT.TXT=numbers' ;;
pipe)
    # The command interpreter makes the pipe; ERRORLEVEL is the reader's.
    run='COUNT.COM | READER.COM' status=0 check='PIPE.TXT=numbers' ;;
full_disk_append)
    run='COUNT.COM >> B:\FILL.TXT' status=1 check='b:FILL.TXT=filled'
    full_floppy 12
    { cat "$work/fill"; numbers | head -c 12; } > "$work/filled" ;;
one_byte_short_disk_append)
    # Room for all but the last byte: DOS writes 28 of the 29 and reports
    # no error, so only the count it returns tells of the loss.
    run='COUNT.COM >> B:\FILL.TXT' status=1 check='b:FILL.TXT=filled'
    full_floppy 28
    { cat "$work/fill"; numbers | head -c 28; } > "$work/filled" ;;
room_on_disk_append)
    run='COUNT.COM >> B:\FILL.TXT' status=0 check='b:FILL.TXT=filled'
    full_floppy 32
    { cat "$work/fill"; numbers; } > "$work/filled" ;;
full_disk_new)
    run='COUNT.COM > B:\NEW.TXT' status=1 check='b:NEW.TXT=empty'
    full_floppy 0 ;;
*)
    echo "$0: no case $case" >&2
    exit 2 ;;
esac

# The ERRORLEVEL comes back in RC.TXT; DONE.TXT, written last, says that the
# batch finished. Redirections on an IF line apply even when its test is
# false, hence the jumps.
printf '%s\r\n' '@ECHO OFF' 'PRESET.COM' "$run" \
    'IF ERRORLEVEL 100 GOTO OTHER' 'IF ERRORLEVEL 99 GOTO NOTRUN' 'IF ERRORLEVEL 2 GOTO OTHER' \
    'IF ERRORLEVEL 1 GOTO ONE' 'ECHO 0 > RC.TXT' 'GOTO END' \
    ':ONE' 'ECHO 1 > RC.TXT' 'GOTO END' \
    ':NOTRUN' 'ECHO not run > RC.TXT' 'GOTO END' \
    ':OTHER' 'ECHO 2 or more > RC.TXT' \
    ':END' 'ECHO done > DONE.TXT' > "$work/c/RUN.BAT"

case $emulator in
dosbox) sh "$here/run-dosbox.sh" "$work" ;;
dosbox-x:*) "$NODE" --no-warnings "$here/run-dosbox-x.mjs" "${emulator#*:}" "$work" ;;
freedos:*) sh "$here/run-freedos.sh" "${emulator#*:}" "$work" ;;
*) echo "$0: no emulator $emulator" >&2; exit 2 ;;
esac

failed=0
got=$(tr -d '\r\n' < "$work/c/RC.TXT" | sed 's/ *$//')
if [ "$got" != "$status" ]; then
    echo "$run: ERRORLEVEL $got, expected $status" >&2
    failed=1
fi
for pair in $check; do
    name=${pair%%=*} expected=$work/${pair#*=}
    case $name in
    b:*) "$MCOPY" -n -i "$work/B.IMG" "::${name#b:}" "$work/got" ;;
    *) cp "$work/c/$name" "$work/got" ;;
    esac
    if ! cmp -s "$expected" "$work/got"; then
        echo "$run: $name is not as expected; expected:" >&2
        od -c "$expected" | tail -n 5 >&2
        echo "got:" >&2
        od -c "$work/got" | tail -n 5 >&2
        failed=1
    fi
done
if [ -f "$work/B.IMG" ] && ! "$FSCK_FAT" -n "$work/B.IMG" > "$work/fsck" 2>&1; then
    echo "$run: the floppy's file system is damaged:" >&2
    cat "$work/fsck" >&2
    failed=1
fi
exit $failed
