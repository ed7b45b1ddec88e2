// Start-up of a static m68k Linux program. The kernel has zeroed the bss;
// arguments go on the stack.
    .text
    .globl _start
_start:
    sub.l %fp, %fp              // the outermost frame, for debuggers
    jbsr count_open_output
    jbsr main
    move.l %d0, (%sp)           // count_exit's argument, over argc, which nothing reads
    jbsr count_exit

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
