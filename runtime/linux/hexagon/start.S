// Start-up of a static Hexagon Linux program. The kernel has zeroed the bss
// and left the stack 8-byte aligned, as the calls below expect. Nothing
// is reached through gp: the compiler is told to put nothing in small
// data (-G0).
    .text
    .globl _start
_start:
    r30 = #0                    // the outermost frame, for debuggers
    r31 = #0
    call count_open_output
    call main
    call count_exit             // main's result is already its argument

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
