/* The program's image for 64-bit RISC-V on qemu's virt board, in its RAM
   at 0x80000000 (128 MiB by default): start.S's count_start first, where
   qemu's reset code jumps, then the rest, and above the bss a stack of the
   image's own, so that every byte it uses is in its segments, clear of
   the device tree that qemu puts near the top of RAM. qemu's -kernel
   loads every segment in place, so the start-up copies nothing. */
MEMORY
{
    ram (rwx) : ORIGIN = 0x80000000, LENGTH = 128M
}
ENTRY(count_start)
SECTIONS
{
    .text : { KEEP(*(.text.start)) *(.text .text.*) *(.rodata .rodata.* .srodata .srodata.*) } > ram
    .data : { *(.data .data.* .sdata .sdata.*) } > ram
    /* Whole double words, as the start-up zeroes them. */
    .bss : ALIGN(8) { __bss_start = .; *(.bss .bss.* .sbss .sbss.* COMMON) . = ALIGN(8); __bss_end = .; } > ram
    .stack (NOLOAD) : ALIGN(16) { . += 16K; __stack_top = .; } > ram
}
ASSERT(SIZEOF(.init_array) == 0, "static constructors are not run by this start-up")
