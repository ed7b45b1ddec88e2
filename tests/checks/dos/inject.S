// A .COM launcher that loads COUNT.COM and starts it itself, so as to
// choose the state the program starts in, which EXEC would set; or that
// hooks int 21h while the program runs, to give it answers that the
// emulated DOSes never give. It ends with the program's return code.
// Built once for each of:
//   FAILW29.COM   FAIL=40h CODE=29: the write to handle 1 fails, with the
//                 carry set and error 29, a write fault, which is also the
//                 count of bytes the program asks for
//   FAILW5.COM    FAIL=40h CODE=5: the same with error 5, access denied
//   FAILCLOS.COM  FAIL=3Eh CODE=29: the close of handle 1 fails, as where
//                 the data is lost only when the file is closed
//   UPPERS.COM    CHANGE_UPPER_HALVES: every call returns with the upper
//                 half of each 32-bit register but ESP changed, which
//                 neither DOS nor a program hooked into it promises to keep
//   SETDF.COM     SET_DF: the program starts with the direction flag set
//   HIGHESP.COM   HIGH_ESP: with ESP's upper half not zero
//   DIRTYMEM.COM  DIRTY_MEMORY: with the memory after its image, where its
//                 data and stack are, not zero
// 8086 code but for the 32-bit registers: these cases run only where
// COUNT.COM does, on a 386 or later.

#include "launcher.inc"

#if defined(FAIL) || defined(CHANGE_UPPER_HALVES)
#define HOOK
#endif

    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    keep_4k
#if defined(DIRTY_MEMORY)
    // DOS gives a .COM program the largest free block and leaves all but
    // what it loads as it was: fill that block, then free it.
    mov $0x4800, %ax            // asking for too much gives the size of
    mov $0xFFFF, %bx            // the largest free block
    int $0x21
    mov $0x4800, %ax
    int $0x21
    checked
    push %ax
    mov %ax, %dx
    mov $0xFFFF, %ax
fill:                           // a paragraph at a time
    mov %dx, %es
    xor %di, %di
    mov $8, %cx
    rep stosw
    inc %dx
    dec %bx
    jnz fill
    pop %es
    mov $0x4900, %ax
    int $0x21
    checked
#endif
#if defined(HOOK)
    mov $0x3521, %ax            // keep DOS's handler
    int $0x21
    mov %bx, dos_handler
    mov %es, dos_handler + 2
    mov $0x2521, %ax            // and put the hook before it
    mov $hook, %dx
    int $0x21
#endif
    push %cs                    // EXEC finds its parameters at ES:BX
    pop %es
    point_parameters
    mov $0x4B01, %ax            // load, but do not start
    mov $program, %dx
    mov $parameters, %bx
    int $0x21
    jnc loaded
    mov $0x7F, %al
    jmp finish
loaded:
    // A .COM program's PSP is its code segment. It ends through the far
    // pointer at offset 0Ah of its PSP: there, back to us.
    mov child_cs, %es
    movw $returned, %es:0x0A
    mov %cs, %es:0x0C
    mov %es, %bx                // its DS and ES too, as EXEC leaves them
    mov %bx, %ds
    cli
    mov %cs:child_ss, %ss
    mov %cs:child_sp, %sp
    sti
    pop %ax                     // DOS leaves the program's AX on its stack
#if defined(HIGH_ESP)
    or $0x00010000, %esp        // as 32-bit code before it may leave ESP
#endif
#if defined(SET_DF)
    std
#endif
    ljmp *%cs:child_ip

returned:
    own_segments
    mov $0x4D00, %ax            // the child's return code, into AL
    int $0x21
finish:
#if defined(HOOK)
    push %ax                    // DOS's handler back
    lds dos_handler, %dx
    mov $0x2521, %ax
    int $0x21
    pop %ax
#endif
    mov $0x4C, %ah
    int $0x21
failed:
    mov $0x4C7F, %ax            // 127: the launcher itself failed
    int $0x21

#if defined(FAIL)
// Answers the call FAIL on handle 1 with the carry set and error CODE, and
// passes every other call to DOS.
hook:
    cmp $FAIL, %ah
    jne to_dos
    cmp $1, %bx
    jne to_dos
    mov $CODE, %ax
    sti
    stc
    lret $2                     // with these flags, not the caller's
to_dos:
    ljmp *%cs:dos_handler
#elif defined(CHANGE_UPPER_HALVES)
// Passes every call to DOS and returns with DOS's flags and 16-bit
// registers, but with the upper halves changed.
hook:
    sti
    pushf
    lcall *%cs:dos_handler
    pushf
    xor $0xFFFF0000, %eax
    xor $0xFFFF0000, %ebx
    xor $0xFFFF0000, %ecx
    xor $0xFFFF0000, %edx
    xor $0xFFFF0000, %esi
    xor $0xFFFF0000, %edi
    xor $0xFFFF0000, %ebp
    popf
    lret $2
#endif

    exec_parameters
child_sp:                       // the program's stack and start, from EXEC
    .word 0
child_ss:
    .word 0
child_ip:
    .word 0
child_cs:
    .word 0
#if defined(HOOK)
dos_handler:
    .word 0, 0
#endif
