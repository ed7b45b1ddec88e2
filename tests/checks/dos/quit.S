// QUIT.COM: switches off a machine run by qemu with isa-debug-exit at port
// 0F4h, once the tests on it are done.
    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    xor %al, %al
    out %al, $0xF4
    mov $0x4C00, %ax            // where there is no such port
    int $0x21
