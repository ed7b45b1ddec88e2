// Start-up of a static LoongArch (loongarch64) Linux program. The kernel
// has zeroed the bss and left the stack 16-byte aligned, as the calls
// below expect.
    .text
    .globl _start
_start:
    move $fp, $zero             // the outermost frame, for debuggers
    move $ra, $zero
    bl count_open_output
    bl main
    bl count_exit               // main's result is already its argument

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
