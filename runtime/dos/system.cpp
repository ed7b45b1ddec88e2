// DOS system calls, through interrupt 21h.
#include "../system.h"

bool system_write(const char* bytes, unsigned n)
{
    unsigned written;
    bool failed;
    // Function 40h, write to handle 1. Carry set means an error; on a full
    // disk DOS instead writes fewer bytes than asked.
    asm volatile("int $0x21"
                 : "=a"(written), "=@ccc"(failed)
                 : "a"(0x4000), "b"(1), "c"(n), "d"(bytes)
                 : "memory");
    return !failed && (written & 0xFFFF) == n;
}

void system_exit(int status)
{
    // Function 4Ch, terminate with a return code.
    asm volatile("int $0x21" : : "a"(0x4C00 | (status & 0xFF)));
    __builtin_unreachable();
}
