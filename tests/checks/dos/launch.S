// A .COM launcher that starts COUNT.COM with one of its standard handles
// changed, or in a small memory block, and ends with its return code, so
// that a test can see how the program treats it. Built once for each of:
//   NOSTDOUT.COM  CLOSE_STDOUT: standard output (handle 1) closed
//   ERRFILE.COM   STDERR_TO_FILE: standard error (handle 2) on a new file
//                 ERR.TXT, which COMMAND.COM cannot redirect
//   SHORTMEM.COM  the same, with BLOCK set to one paragraph less than the
//   FITMEM.COM    4 KiB the program promises to run in, and to just that:
//                 COUNT.COM gets a block of BLOCK paragraphs
//   LONGOUT.COM   STDOUT_TO_LONG_FILE: standard output on the start of an
//                 existing file LONG.TXT, longer than the output, which
//                 COMMAND.COM's > would empty first
// 8086 code only, so that it runs where COUNT.COM must refuse to.

#include "launcher.inc"

    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    keep_4k
#if defined(CLOSE_STDOUT)
    mov $0x3E00, %ax            // close handle 1; the child inherits its handles
    mov $1, %bx
    int $0x21
    checked
#elif defined(STDERR_TO_FILE) || defined(STDOUT_TO_LONG_FILE)
#if defined(STDERR_TO_FILE)
    mov $0x3C00, %ax            // create ERR.TXT
    xor %cx, %cx
    mov $error_file, %dx
    int $0x21
    checked
    mov $2, %cx                 // make handle 2 a copy of it
#else
    mov $0x3D01, %ax            // open LONG.TXT for writing, at its start
    mov $long_file, %dx
    int $0x21
    checked
    mov $1, %cx                 // make handle 1 a copy of it
#endif
    mov %ax, %bx
    mov $0x4600, %ax
    int $0x21
    checked
    mov $0x3E00, %ax            // and close the original
    int $0x21
    checked
#else
#error "say which handle to change"
#endif
#if defined(BLOCK)
    // EXEC copies the environment into the first free block that holds
    // it, then gives a .COM program the largest free block. Leave exactly
    // two: room for the copy, then, apart from it, BLOCK paragraphs, with
    // the rest held, so that the program's block is followed by another's
    // memory control block, which an overrun would destroy. First hold
    // every free block, so that what follows is carved out of the first,
    // which is the largest.
hold_all:
    mov $0x4800, %ax            // asking for too much gives the size of
    mov $0xFFFF, %bx            // the largest free block
    int $0x21
    test %bx, %bx
    jz carve
    mov $0x4800, %ax
    int $0x21
    checked
    cmpw $0, room_segment
    jne hold_all
    mov %ax, room_segment
    jmp hold_all
carve:
    mov room_segment, %es       // shrink the first to the room for the copy
    mov $0x4A00, %ax
    mov $environment_room, %bx
    int $0x21
    checked
    mov $0x4800, %ax            // a paragraph between, so that the two
    mov $1, %bx                 // free blocks never merge
    int $0x21
    checked
    mov $0x4800, %ax            // the program's block
    mov $BLOCK, %bx
    int $0x21
    checked
    mov %ax, block_segment
    mov $0x4800, %ax            // and the rest, held
    mov $0xFFFF, %bx
    int $0x21
    mov $0x4800, %ax
    int $0x21
    checked
    mov block_segment, %es      // free the two
    mov $0x4900, %ax
    int $0x21
    checked
    mov room_segment, %es
    mov $0x4900, %ax
    int $0x21
    checked
    push %cs                    // EXEC finds its parameters at ES:BX
    pop %es
#endif
    point_parameters
    mov $0x4B00, %ax            // load and execute
    mov $program, %dx
    mov $parameters, %bx
    int $0x21
    own_segments
    checked
    mov $0x4D00, %ax            // the child's return code, into AL
    int $0x21
    mov $0x4C, %ah
    int $0x21
failed:
    mov $0x4C7F, %ax            // 127: the launcher itself failed
    int $0x21

    exec_parameters
error_file:
    .asciz "ERR.TXT"
#if defined(STDOUT_TO_LONG_FILE)
long_file:
    .asciz "LONG.TXT"
#endif
#if defined(BLOCK)
    .equ environment_room, 0x80  // paragraphs: 2 KiB, less than any BLOCK
room_segment:
    .word 0
block_segment:
    .word 0
#endif
