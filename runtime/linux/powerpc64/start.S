// Start-up of a static 64-bit POWER Linux program, for either ELF ABI. The
// kernel has zeroed the bss and left the stack 16-byte aligned.
    .globl _start
#if _CALL_ELF == 2
// Version 2 (ppc64el): the entry is the code, whose address the kernel
// leaves in r12; the TOC pointer, r2, is found from it.
    .text
_start:
    addis 2, 12, .TOC.-_start@ha
    addi 2, 2, .TOC.-_start@l
#else
// Version 1 (ppc64): the entry is a function descriptor, from which the
// kernel takes the code's address and r2.
    .section .opd, "aw"
    .balign 8
_start:
    .quad .Lcode, .TOC.@tocbase, 0
    .text
.Lcode:
#endif
    // The outermost frame, whose back chain is null for debuggers, with
    // room for what main may save in it (version 1's least frame).
    li 0, 0
    stdu 0, -112(1)
    bl count_open_output
    bl main
    bl count_exit               // main's result is already its argument

    .section .note.GNU-stack, "", @progbits   // the stack need not be executable
