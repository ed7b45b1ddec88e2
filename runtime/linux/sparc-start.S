// Start-up of a static SPARC Linux program, 64-bit or 32-bit. The kernel
// has zeroed the bss and left, above the stack pointer, the area in which
// a called function may store its registers and arguments, as the calls
// below expect: 176 bytes on 64-bit; on 32-bit the 64 of the registers,
// with argc and argv above them, which nothing reads, where the arguments
// go.
    .text
    .globl _start
_start:
    mov %g0, %fp                // the outermost frame, for debuggers
    call count_open_output
    nop                         // each call runs the instruction after it first
    call main
    nop
    call count_exit             // main's result is already its argument
    nop

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
