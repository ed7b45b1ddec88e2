// Start-up of a static 32-bit POWER Linux program. The kernel has zeroed
// the bss and left the stack 16-byte aligned.
    .text
    .globl _start
_start:
    // The outermost frame, whose back chain is null for debuggers, with
    // room for main to save its return address in.
    li 0, 0
    stwu 0, -16(1)
    bl count_open_output
    bl main
    bl count_exit               // main's result is already its argument

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
