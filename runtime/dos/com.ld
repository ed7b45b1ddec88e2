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
ASSERT(__bss_end <= 0xF000, "the image and its data leave too little of the segment for the stack")
