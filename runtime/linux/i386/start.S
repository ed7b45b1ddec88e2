// Start-up of a static i386 Linux program. The kernel has zeroed the bss
// and left the stack 16-byte aligned, as the calls below expect.
    .text
    .globl _start
_start:
    xor %ebp, %ebp              // the outermost frame, for debuggers
    call count_open_output
    call main
    mov %eax, (%esp)            // count_exit's argument, over argc, which nothing reads
    call count_exit

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
