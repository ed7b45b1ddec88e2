// Start-up of a static aarch64 Linux program. The kernel has zeroed the bss
// and left the stack 16-byte aligned, as the calls below expect.
    .text
    .globl _start
_start:
    mov x29, #0                 // the outermost frame, for debuggers
    mov x30, #0
    bl count_open_output
    bl main
    bl count_exit               // main's result is already its argument

    .section .note.GNU-stack, "", %progbits   // the stack need not be executable
