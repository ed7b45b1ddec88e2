// Start-up of a static o32 MIPS Linux program. The kernel has zeroed the
// bss and left the stack 16-byte aligned; a caller reserves 16 bytes there
// in which the function it calls may keep its four argument registers.
// Each function finds the global pointer by itself (__gnu_local_gp).
    .text
    .option pic0                // plain jumps: nothing has set gp here
    .globl __start              // where MIPS's linker starts a program
__start:
    addiu $sp, $sp, -16
    jal count_open_output
    jal main
    move $a0, $v0
    jal count_exit

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
