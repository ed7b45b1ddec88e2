// DOS system calls, through interrupt 21h.
#include "../system.h"

namespace {

constexpr unsigned short standard_output = 1;

struct Result {
    unsigned short ax;
    bool failed;  // carry set
};

// DOS returns in AX and the carry flag and keeps the 16-bit registers it
// does not return in, but neither it nor a resident program hooked into it
// promises the upper halves of the 32-bit ones, which the compiled code
// uses: EBX, ECX and EDX may change, and ESI, EDI and EBP are saved here.
Result dos(unsigned short ax, unsigned short bx, unsigned short cx = 0, const void* dx = nullptr)
{
    Result result;
    unsigned long ebx = bx;
    unsigned long ecx = cx;
    const void* edx = dx;
    asm volatile(
        "pushl %%esi\n\t"
        "pushl %%edi\n\t"
        "pushl %%ebp\n\t"
        "int $0x21\n\t"
        "popl %%ebp\n\t"
        "popl %%edi\n\t"
        "popl %%esi"
        : "+a"(ax), "+b"(ebx), "+c"(ecx), "+d"(edx), "=@ccc"(result.failed)
        :
        : "memory");
    result.ax = ax;
    return result;
}

}  // namespace

bool system_write(const char* bytes, unsigned n)
{
    // Function 40h, write to a handle. On a full disk DOS writes fewer
    // bytes than asked and reports no error.
    const Result written = dos(0x4000, standard_output, static_cast<unsigned short>(n), bytes);
    return !written.failed && written.ax == n;
}

bool system_close()
{
    // Function 3Eh, close a handle.
    return !dos(0x3E00, standard_output).failed;
}

void system_exit(int status)
{
    // Function 4Ch, end the program with a return code.
    dos(static_cast<unsigned short>(0x4C00 | (status & 0xFF)), 0);
    __builtin_unreachable();
}
