// How a Linux system call is made on 64-bit SPARC, the numbers of those the
// runtime makes (asm/unistd_64.h), and the constants, O_NONBLOCK its own
// (asm/fcntl.h), EINTR and EAGAIN the generic ones (asm/errno.h).
#pragma once

namespace call {

constexpr long write = 4;
constexpr long close = 6;
constexpr long fcntl = 92;
constexpr long ppoll = 298;
constexpr long exit_group = 188;

constexpr long eintr = 4;
constexpr long eagain = 11;
constexpr long o_nonblock = 0x4000;

// Software trap 0x6d is a 64-bit program's system call. The kernel answers
// in o0, and sets the carry flag when o0 is an error number; it may change
// o1 and g2 to g5.
inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long g1 asm("g1") = number;
    register long o0 asm("o0") = a;
    register long o1 asm("o1") = b;
    register long o2 asm("o2") = c;
    register long o3 asm("o3") = d;
    long failed = 0;
    asm volatile("ta 0x6d\n\tmovcs %%xcc, 1, %2"
                 : "+r"(o0), "+r"(o1), "+r"(failed)
                 : "r"(g1), "r"(o2), "r"(o3)
                 : "g2", "g3", "g4", "g5", "cc", "memory");
    return failed != 0 ? -o0 : o0;
}

// An unimplemented instruction, which stops the program with SIGILL: the
// compiler's trap, software trap 5, is one that qemu-sparc64 gives no
// signal for (it reports the trap and exits with 1).
[[noreturn]] inline void trap()
{
    asm volatile("illtrap 0");
    __builtin_unreachable();
}

}  // namespace call
