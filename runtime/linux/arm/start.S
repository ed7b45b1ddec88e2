// Start-up of a static 32-bit ARM Linux program (EABI). The kernel has
// zeroed the bss and left the stack 8-byte aligned, as the calls below
// expect.
    .syntax unified
    .text
    .globl _start
    .type _start, %function     // so that the entry address says ARM or Thumb
_start:
    mov fp, #0                  // the outermost frame, for debuggers
    mov lr, #0
    bl count_open_output
    bl main
    bl count_exit               // main's result is already its argument

    .section .note.GNU-stack, "", %progbits   // the stack need not be executable
