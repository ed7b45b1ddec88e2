// PRESET.COM: ends with ERRORLEVEL 99, which no program under test gives,
// so that a program that never ran cannot pass for one that did.
    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    mov $0x4C63, %ax
    int $0x21
