// Start-up of a .COM program. DOS loads it at offset 100h with every segment
// register on the one segment that holds code, data and stack, and SP near
// the top of the memory block it gives the program.
    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    // The block is a full 64 KiB only where that much is free, so see that
    // it holds the image, the data and the stack before touching either:
    // writing past it would overwrite the memory control block after it.
    // The word at offset 2 of the PSP is the segment just past the block.
    mov 2, %ax
    mov %cs, %dx
    sub %dx, %ax
    cmp $__memory_paragraphs, %ax
    jb no_memory

    // The compiled code needs a 386. Tell one from older CPUs with 8086
    // instructions only: FLAGS bits 12-15 are always set on an 8086 or 186,
    // always clear on a 286 in real mode, and bits 12-14 can be set on a 386.
    pushf
    pop %ax
    mov %ax, %cx                // to restore
    and $0x0FFF, %ax
    push %ax
    popf
    pushf
    pop %ax
    and $0xF000, %ax
    cmp $0xF000, %ax
    je too_old
    mov %cx, %ax
    or $0x7000, %ax
    push %ax
    popf
    pushf
    pop %ax
    push %cx
    popf
    test $0x7000, %ax
    jz too_old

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

    // Each refusal writes its reason to standard error, handle 2, and ends
    // with ERRORLEVEL 1, having written nothing to standard output.
no_memory:
    mov $no_memory_message, %dx
    mov $no_memory_end - no_memory_message, %cx
    jmp refuse
too_old:
    mov $too_old_message, %dx
    mov $too_old_end - too_old_message, %cx
refuse:
    mov $0x4000, %ax
    mov $2, %bx
    int $0x21
    mov $0x4C01, %ax
    int $0x21

no_memory_message:
    .ascii "count: not enough memory\r\n"
no_memory_end:
too_old_message:
    .ascii "count: needs an 80386 or later processor\r\n"
too_old_end:
