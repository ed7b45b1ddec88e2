/* The program's image for AArch64 on qemu's virt board, in its RAM at
   0x40000000 (128 MiB by default): from 0x40000200, start.S's fault
   handler first, where VBAR_EL1 = 0x40000000 takes a synchronous
   exception to, then the rest, and above the bss a stack of the image's
   own, so that every byte it uses is in its segments. qemu's -kernel loads
   every segment in place, so the start-up copies nothing; the device tree,
   which would go in the 0x200 bytes below, does not fit there, and qemu
   leaves it out. */
MEMORY
{
    ram (rwx) : ORIGIN = 0x40000000, LENGTH = 128M
}
ENTRY(count_start)
SECTIONS
{
    .text ORIGIN(ram) + 0x200 : { KEEP(*(.text.fault)) KEEP(*(.text.start)) *(.text .text.*) *(.rodata .rodata.*) } > ram
    .data : { *(.data .data.*) } > ram
    /* Whole double words, as the start-up zeroes them. */
    .bss : ALIGN(8) { __bss_start = .; *(.bss .bss.* COMMON) . = ALIGN(8); __bss_end = .; } > ram
    .stack (NOLOAD) : ALIGN(16) { . += 16K; __stack_top = .; } > ram
}
ASSERT(count_fault == ORIGIN(ram) + 0x200, "the fault handler must be where VBAR_EL1 + 0x200 points")
ASSERT(SIZEOF(.init_array) == 0, "static constructors are not run by this start-up")
