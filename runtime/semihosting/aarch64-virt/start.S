// Start-up of an image for AArch64 on qemu's virt board (the preset's
// COUNT_MACHINE): qemu's -kernel starts it at its entry point, count_start,
// at EL1 with the MMU off and IRQ, FIQ and SError masked. It points
// VBAR_EL1 at the fault handler, takes the stack of the image's own and
// zeroes the bss, which holds the output stream, as a loader that writes
// only what the file holds leaves it as it was; then it calls main and
// hands its result to count_exit. Built (the preset's COUNT_CPU_FLAGS)
// with the general registers alone, since floating point and SIMD trap at
// EL1 until enabled (printf's va_start would save their registers), and
// with strict alignment, since with the MMU off every access is to Device
// memory, which a misaligned access faults on.

// A synchronous exception taken at EL1, on SP_EL1, enters 0x200 bytes past
// VBAR_EL1, which must be aligned to 2 KiB: image.ld puts this first, at
// 0x40000200, with VBAR_EL1 at 0x40000000. The vector table's other
// entries (EL0's, and the masked IRQ, FIQ and SError) are never taken, and
// so take no room. Every fault, such as the trap after an exit that the
// host did not carry out, ends the run: SYS_EXIT with
// ADP_Stopped_RunTimeErrorUnknown, a failure whatever the program meant,
// rather than a processor that spins.
    .section .text.fault, "ax"
    .globl count_fault
count_fault:
    mov x0, #0x18
    adr x1, failure
    hlt #0xf000
    b count_fault

    .section .text.start, "ax"
    .globl count_start
count_start:
    adr x0, count_fault
    sub x0, x0, #0x200
    msr vbar_el1, x0
    isb
    adrp x0, __stack_top
    add x0, x0, :lo12:__stack_top
    mov sp, x0
    adrp x0, __bss_start
    add x0, x0, :lo12:__bss_start
    adrp x1, __bss_end
    add x1, x1, :lo12:__bss_end
1:  cmp x0, x1
    b.hs 2f
    str xzr, [x0], #8
    b 1b
2:  bl main
    b count_exit                // main's result is still in x0

    .section .rodata
    .balign 8
failure:
    .quad 0x20023, 1
