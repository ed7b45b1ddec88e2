// The floor: a static program that makes the one write the job needs and
// exits. No program that starts as a process can do less.
    .text
    .globl _start
_start:
    mov $1, %eax                // write(1, numbers, 29)
    mov $1, %edi
    lea numbers(%rip), %rsi
    mov $29, %edx
    syscall
    mov $231, %eax              // exit_group(0)
    xor %edi, %edi
    syscall

numbers:
    .ascii "0 1 2 3 4 5 6 7 8 9 10 11 12 "

    .section .note.GNU-stack, "", @progbits
