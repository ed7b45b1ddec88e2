// READER.COM: saves its standard input, to its end, in PIPE.TXT; the
// reading end of a pipe. ERRORLEVEL 0 when all was saved, else 127.
    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    mov $0x3C00, %ax            // create PIPE.TXT
    xor %cx, %cx
    mov $file, %dx
    int $0x21
    jc failed
    mov %ax, %si
next:
    mov $0x3F00, %ax            // read from handle 0
    xor %bx, %bx
    mov $512, %cx
    mov $buffer, %dx
    int $0x21
    jc failed
    test %ax, %ax               // the end of the input
    jz done
    mov %ax, %cx                // write what came to the file
    mov $0x4000, %ax
    mov %si, %bx
    int $0x21
    jc failed
    cmp %ax, %cx
    jne failed
    jmp next
done:
    mov $0x3E00, %ax
    mov %si, %bx
    int $0x21
    jc failed
    mov $0x4C00, %ax
    int $0x21
failed:
    mov $0x4C7F, %ax
    int $0x21

file:
    .asciz "PIPE.TXT"

    .bss
buffer:
    .space 512
