// Start-up of a static 64-bit SPARC Linux program. The kernel has zeroed
// the bss and left, above the stack pointer, the 176 bytes in which a
// called function may store its registers and arguments, as the calls
// below expect.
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
