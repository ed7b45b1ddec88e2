// The floor: a static program that makes the one write the job needs and
// exits. No program that starts as a process can do less.
    .text
    .globl _start
_start:
    mov x8, #64                 // write(1, numbers, 29)
    mov x0, #1
    adr x1, numbers
    mov x2, #29
    svc #0
    mov x8, #94                 // exit_group(0)
    mov x0, #0
    svc #0

numbers:
    .ascii "0 1 2 3 4 5 6 7 8 9 10 11 12 "

    .section .note.GNU-stack, "", %progbits
