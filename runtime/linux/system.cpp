// Linux system calls on x86-64, made directly: there is no C library.
#include "../system.h"

namespace {

constexpr long sys_write = 1;
constexpr long sys_exit_group = 231;
constexpr long eintr = 4;

long system_call(long number, long a, long b = 0, long c = 0)
{
    long result;
    asm volatile("syscall"
                 : "=a"(result)
                 : "a"(number), "D"(a), "S"(b), "d"(c)
                 : "rcx", "r11", "memory");
    return result;
}

}  // namespace

bool system_write(const char* bytes, unsigned n)
{
    while (n > 0) {
        const long written = system_call(sys_write, 1, reinterpret_cast<long>(bytes), n);
        if (written == -eintr)
            continue;
        // An error, or a device that takes nothing: either way the bytes are lost.
        if (written <= 0)
            return false;
        // A short write, from a signal or a full pipe: go on where it stopped.
        bytes += written;
        n -= static_cast<unsigned>(written);
    }
    return true;
}

void system_exit(int status)
{
    system_call(sys_exit_group, status);
    __builtin_unreachable();
}
