// A .COM launcher that starts COUNT.COM with one of its standard handles
// changed and ends with its return code, so that a test can see how the
// program treats it. Built twice, by CLOSE_STDOUT or STDERR_TO_FILE:
//   NOSTDOUT.COM  standard output (handle 1) closed
//   ERRFILE.COM   standard error (handle 2) on a new file ERR.TXT, which
//                 COMMAND.COM cannot redirect
// 8086 code only, so that it runs where COUNT.COM must refuse to.
    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    mov $0x1000, %sp            // a stack inside the 4 KiB kept below
    mov $0x4A00, %ax            // resize our block to 4 KiB: EXEC needs free memory
    mov $0x100, %bx
    int $0x21
    jc failed
#if defined(CLOSE_STDOUT)
    mov $0x3E00, %ax            // close handle 1; the child inherits its handles
    mov $1, %bx
    int $0x21
    jc failed
#elif defined(STDERR_TO_FILE)
    mov $0x3C00, %ax            // create ERR.TXT
    xor %cx, %cx
    mov $error_file, %dx
    int $0x21
    jc failed
    mov %ax, %bx                // make handle 2 a copy of it
    mov $2, %cx
    mov $0x4600, %ax
    int $0x21
    jc failed
    mov $0x3E00, %ax            // and close the original
    int $0x21
    jc failed
#else
#error "say which handle to change"
#endif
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
error_file:
    .asciz "ERR.TXT"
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
