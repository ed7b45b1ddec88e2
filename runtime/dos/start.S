// Start-up of a .COM program. DOS loads it at offset 100h with every segment
// register on the one segment that holds code, data and stack, and SP near
// its top.
    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    cld                         // the compiled code assumes it
    movzwl %sp, %esp            // it also addresses with 32 bits: clear the top half
    andl $-4, %esp
    mov $__bss_start, %di       // DOS leaves the memory after the image as it was
    mov $__bss_end, %cx
    sub %di, %cx
    xor %al, %al
    rep stosb
    calll main                  // the compiled code calls and returns with 32 bits
    pushl %eax
    calll count_exit
