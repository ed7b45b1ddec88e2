/* The program's image for Arm's MPS2 board with its AN385 design (a
   Cortex-M3, Armv7-M), as qemu's mps2-an385 machine models it: all of it
   in the 4 MiB of ZBT SSRAM1 at address 0, the vector table first, since
   the processor reads it there at reset, and the stack down from the top.
   qemu's -kernel loads every segment in place, so the start-up copies
   nothing. */
MEMORY
{
    ssram1 (rwx) : ORIGIN = 0, LENGTH = 4M
}
ENTRY(count_reset)
SECTIONS
{
    .text : { KEEP(*(.vectors)) *(.text .text.*) *(.rodata .rodata.*) } > ssram1
    .data : { *(.data .data.*) } > ssram1
    /* Whole words, as the start-up zeroes them. */
    .bss : ALIGN(4) { __bss_start = .; *(.bss .bss.* COMMON) . = ALIGN(4); __bss_end = .; } > ssram1
    /* How to unwind each function, which clang writes for Arm whatever the
       options: nothing here unwinds. */
    /DISCARD/ : { *(.ARM.exidx .ARM.exidx.*) }
}
__stack_top = ORIGIN(ssram1) + LENGTH(ssram1);
ASSERT(SIZEOF(.init_array) == 0, "static constructors are not run by this start-up")
