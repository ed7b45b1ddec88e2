// Start-up of an image for 64-bit RISC-V on qemu's virt board, run with no
// firmware (the preset's COUNT_MACHINE): qemu's reset code jumps to the start
// of RAM, where image.ld puts count_start, in machine mode. It points mtvec at
// the fault handler, takes the stack of the image's own and zeroes the bss,
// which holds the output stream, as a loader that writes only what the file
// holds leaves it as it was; then it calls main and hands its result to
// count_exit. Built (the preset's COUNT_CPU_FLAGS) with no floating point,
// whose instructions trap until enabled; for code and data above 2 GiB
// (medany); and unrelaxed, since ld.lld 14 cannot relax and refuses the
// alignments that relaxing would need (R_RISCV_ALIGN), and gp is then never
// used.
    .section .text.start, "ax"
    .globl count_start
count_start:
    la t0, count_fault
    csrw mtvec, t0
    la sp, __stack_top
    la t0, __bss_start
    la t1, __bss_end
1:  bgeu t0, t1, 2f
    sd zero, (t0)
    addi t0, t0, 8
    j 1b
2:  call main
    tail count_exit

    .text
// Every trap, such as the one after an exit that the host did not carry
// out: SYS_EXIT with ADP_Stopped_RunTimeErrorUnknown, a failure whatever
// the program meant, rather than a processor that spins. mtvec in direct
// mode wants the handler on 4 bytes.
    .balign 4
count_fault:
    li a0, 0x18
    la a1, failure
    call count_semihosting_call
    j count_fault

// The semihosting call, which the host tells from a breakpoint by the
// instructions around ebreak: uncompressed, and on one page, so aligned to
// 16 bytes.
    .globl count_semihosting_call
    .type count_semihosting_call, %function
    .balign 16
    .option push
    .option norvc
count_semihosting_call:
    slli zero, zero, 0x1f
    ebreak
    srai zero, zero, 7
    ret
    .option pop

    .section .rodata
    .balign 8
failure:
    .dword 0x20023, 1
