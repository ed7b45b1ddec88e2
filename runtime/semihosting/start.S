// Start-up of an Armv7-M program: the vector table, where the processor
// reads at reset its stack pointer and where to start, and the code it
// starts at. qemu's -kernel has loaded every segment and zeroed the bss, so
// there is nothing to copy.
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
    bl main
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
