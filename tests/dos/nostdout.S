// A .COM launcher that starts COUNT.COM with standard output (handle 1)
// closed and ends with its return code, so that a test can see how the
// program reports a write that DOS refuses.
    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    mov $0x1000, %sp            // a stack inside the 4 KiB kept below
    mov $0x4A00, %ax            // resize our block to 4 KiB: EXEC needs free memory
    mov $0x100, %bx
    int $0x21
    jc failed
    mov $0x3E00, %ax            // close handle 1; the child inherits its handles
    mov $1, %bx
    int $0x21
    jc failed
    mov %cs, %ax                // the parameter block's far pointers
    mov %ax, tail_segment
    mov %ax, fcb1_segment
    mov %ax, fcb2_segment
    mov $0x4B00, %ax            // load and execute
    mov $program, %dx
    mov $parameters, %bx
    int $0x21
    mov %cs, %bx                // EXEC need not keep our segments or stack
    mov %bx, %ds
    mov %bx, %es
    cli
    mov %bx, %ss
    mov $0x1000, %sp
    sti
    jc failed
    mov $0x4D00, %ax            // the child's return code, into AL
    int $0x21
    mov $0x4C, %ah
    int $0x21
failed:
    mov $0x4C7F, %ax            // 127: the launcher itself failed
    int $0x21

program:
    .asciz "COUNT.COM"
tail:
    .byte 0, 0x0D               // an empty command tail
parameters:
    .word 0                     // the child gets a copy of our environment
    .word tail
tail_segment:
    .word 0
    .word 0x5C                  // the two FCBs of our own PSP
fcb1_segment:
    .word 0
    .word 0x6C
fcb2_segment:
    .word 0
