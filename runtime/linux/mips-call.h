// Linux system calls on MIPS, in each of its ABIs (o32, n32, n64):
// - syscall, with the number in v0, the arguments in a0 to a3, and the
//   result in v0; a3 is set when v0 is an error number, positive
// - the numbers: each ABI's call.h gives them, from its own base (o32's
//   4000, n64's 5000, n32's 6000); the constant O_NONBLOCK its own
//   (asm/fcntl.h), EINTR and EAGAIN the generic ones (asm/errno.h)
// - the trap: the compiler's; gcc's gives SIGTRAP
#pragma once

#include "compiler-trap.h"

// The kernel may change the registers that a function call may, hi and lo
// included, which release 6 no longer has.
#if __mips_isa_rev >= 6
#define COUNT_MIPS_HI_LO
#else
#define COUNT_MIPS_HI_LO , "hi", "lo"
#endif

namespace call {

constexpr long eintr = 4;
constexpr long eagain = 11;
constexpr long o_nonblock = 0x80;

inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long v0 asm("$2") = number;
    register long a0 asm("$4") = a;
    register long a1 asm("$5") = b;
    register long a2 asm("$6") = c;
    register long a3 asm("$7") = d;
    asm volatile("syscall"
                 : "+r"(v0), "+r"(a3)
                 : "r"(a0), "r"(a1), "r"(a2)
                 : "$1", "$3", "$8", "$9", "$10", "$11", "$12", "$13", "$14", "$15", "$24", "$25",
                   "memory" COUNT_MIPS_HI_LO);
    return a3 != 0 ? -v0 : v0;
}

}  // namespace call
