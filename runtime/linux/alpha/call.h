// Linux system calls on Alpha:
// - callsys, with the number in v0, the arguments in a0 to a3, and the
//   result in v0; a3 is set when v0 is an error number, positive
// - the numbers its own (asm/unistd_32.h); the constants EAGAIN and
//   O_NONBLOCK its own (asm/errno.h, asm/fcntl.h), EINTR the generic one
// - the trap: the compiler's; gcc's gives SIGTRAP
#pragma once

#include "../compiler-trap.h"

namespace call {

constexpr long write = 4;
constexpr long close = 6;
constexpr long fcntl = 92;
constexpr long ppoll = 464;
constexpr long exit_group = 405;

constexpr long eintr = 4;
constexpr long eagain = 35;
constexpr long o_nonblock = 04;

// The kernel may change the argument registers and those that a function
// call may.
inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long v0 asm("$0") = number;
    register long a0 asm("$16") = a;
    register long a1 asm("$17") = b;
    register long a2 asm("$18") = c;
    register long a3 asm("$19") = d;
    asm volatile("callsys"
                 : "+r"(v0), "+r"(a0), "+r"(a1), "+r"(a2), "+r"(a3)
                 :
                 : "$1", "$2", "$3", "$4", "$5", "$6", "$7", "$8", "$20", "$21", "$22", "$23", "$24", "$25", "$27",
                   "$28", "memory");
    return a3 != 0 ? -v0 : v0;
}

}  // namespace call
