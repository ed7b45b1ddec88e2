// Start-up of an image for Arm's MPS2 board with its AN385 design (a
// Cortex-M3, Armv7-M): the vector table, where the processor reads at reset
// its stack pointer and where to start, and the code it starts at. The loader has put every segment in place, as
// the image runs where it is loaded, so there is nothing to copy; but the
// bss, which holds the output stream, is zeroed here, since a loader that
// writes only what the file holds (a board's, rather than qemu's -kernel)
// leaves it as it was.
    .syntax unified
    .thumb

    .section .vectors, "a"
    .word __stack_top
    .word count_reset
    .word count_fault           // NMI
    .word count_fault           // HardFault, which every other fault becomes

    .text
    .globl count_reset
    .type count_reset, %function
count_reset:
    ldr r0, =__bss_start
    ldr r1, =__bss_end
    movs r2, #0
1:  cmp r0, r1
    bhs 2f
    str r2, [r0], #4
    b 1b
2:  bl main
    b count_exit                // main's result is still in r0

// A fault, such as the trap after an exit that the host did not carry out:
// SYS_EXIT with ADP_Stopped_RunTimeErrorUnknown, a failure whatever the
// program meant, rather than a processor that spins or locks up.
    .type count_fault, %function
count_fault:
    movs r0, #0x18
    ldr r1, =0x20023
    bkpt 0xab
    b count_fault
