/* A .COM image: loaded at offset 100h of a single 64 KiB segment, code
   first, since execution begins at the first byte. */
ENTRY(_start)
SECTIONS
{
    . = 0x100;
    .text : { *(.text.start) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    .init_array : { *(.init_array .init_array.*) }
    .bss (NOLOAD) : { __bss_start = .; *(.bss .bss.*) *(COMMON) __bss_end = .; }
    /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}
ASSERT(SIZEOF(.init_array) == 0, "static constructors are not run by this start-up")
/* The memory block a program needs, in 16-byte paragraphs: the PSP, the
   image, its data and at least 1 KiB of stack, which DOS itself and the
   interrupts that come while the program runs use too. A fixed figure, not
   one derived from the image, so that a test can give a program a block of
   just this size. */
__memory_paragraphs = 0x100;
ASSERT(__bss_end + 0x400 <= __memory_paragraphs * 16, "the image and its data leave too little of the block for the stack")
