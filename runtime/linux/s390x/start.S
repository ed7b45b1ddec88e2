// Start-up of a static s390x Linux program. The kernel has zeroed the bss
// and left the stack 8-byte aligned; a caller provides the 160-byte save
// area that the called function may write, whose back chain of 0 ends the
// list of frames for debuggers.
    .text
    .globl _start
_start:
    aghi %r15, -160
    xc 0(8,%r15), 0(%r15)
    brasl %r14, count_open_output
    brasl %r14, main
    brasl %r14, count_exit      // main's result is already its argument

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
