/* Read beside the linker's default script. */
ASSERT(__init_array_start == __init_array_end, "static constructors are not run by this start-up")
