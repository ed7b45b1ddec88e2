// Start-up of a static PA-RISC Linux program. The kernel has zeroed the
// bss. The stack grows upwards: a caller reserves the 64 bytes above its
// stack pointer in which the function it calls keeps its return address
// and argument registers. Code reaches data relative to dp, set here.
    .text
    .globl _start
_start:
    ldo 64(%sp), %sp
    ldil L%$global$, %dp
    ldo R%$global$(%dp), %dp
    bl count_open_output, %rp
    nop                         // each branch runs the instruction after it first
    bl main, %rp
    nop
    copy %ret0, %arg0
    bl count_exit, %rp
    nop

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
