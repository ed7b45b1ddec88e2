// Start-up of a static n64 or n32 MIPS Linux program. The kernel has
// zeroed the bss and left the stack 16-byte aligned, as the calls below
// expect. Each function computes the global pointer from its own address,
// which its caller passes in t9 (dla loads an address of either size).
    .text
    .option pic0                // plain addresses: nothing has set gp here
    .globl __start              // where MIPS's linker starts a program
__start:
    dla $t9, count_open_output
    jalr $t9
    dla $t9, main
    jalr $t9
    move $a0, $v0
    dla $t9, count_exit
    jalr $t9

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
