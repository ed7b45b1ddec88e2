// Start-up of a static SuperH (sh4) Linux program. The kernel has zeroed
// the bss.
    .text
    .globl _start
_start:
    mov #0, r14                 // the outermost frame, for debuggers
    mov.l .Lcount_open_output, r1
    jsr @r1
    nop
    mov.l .Lmain, r1
    jsr @r1
    nop
    mov.l .Lcount_exit, r1
    jsr @r1
    mov r0, r4                  // in the delay slot: main's result, count_exit's argument

// gcc has no trap instruction for SuperH and makes the __builtin_trap that
// system_exit ends on a call of abort: here abort is that instruction, the
// one code the CPU's manuals promise to be illegal, H'FFFD, which Linux
// answers with SIGILL (do_reserved_inst).
    .globl abort
abort:
    .word 0xfffd

    .balign 4
.Lcount_open_output:
    .long count_open_output
.Lmain:
    .long main
.Lcount_exit:
    .long count_exit

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
