// Start-up of a static RISC-V Linux program, 64-bit or 32-bit. The kernel
// has zeroed the bss and left the stack 16-byte aligned, as the calls below
// expect.
    .text
    .globl _start
_start:
    // The linker may relax loads near __global_pointer$ into gp-relative
    // ones, and nothing else sets gp. Not relaxed itself, or it would be
    // relative to the gp it sets.
    .option push
    .option norelax
    la gp, __global_pointer$
    .option pop
    mv fp, zero                 // the outermost frame, for debuggers
    call count_open_output
    call main
    call count_exit             // main's result is already its argument

    .section .note.GNU-stack, "", %progbits   // the stack need not be executable
