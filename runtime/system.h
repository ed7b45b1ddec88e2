// What the portable part of the runtime needs from an operating system. Each
// back end (dos/, linux/, semihosting/, uefi/, wasi/) provides these and its
// own start-up, which calls main and hands its result to count_exit.
#pragma once

// Writes all n bytes to standard output; false when any of them could not
// be written.
bool system_write(const char* bytes, unsigned n);

// Closes standard output; false when the system reports that output was lost.
bool system_close();

[[noreturn]] void system_exit(int status);

// Readies the output stream, which is zero when empty: a start-up whose
// bss is memory that no page backs yet calls it before main, so that the
// stream's first touch is a write. A first read would map the kernel's page
// of zeros and the first write then copy it: a page fault more at start.
extern "C" void count_open_output();

// Writes out what standard output still holds, then ends the process.
extern "C" [[noreturn]] void count_exit(int status);
