// Linux system calls on POWER, 32-bit and 64-bit alike:
// - sc, with the number in r0, the arguments in r3 to r6, and the result
//   in r3; cr0's summary-overflow bit is set when r3 is an error number,
//   positive
// - the numbers its own (asm/unistd_32.h and unistd_64.h give the same),
//   the constants the generic ones
// - the trap: the compiler's; gcc's gives SIGTRAP
#pragma once

#include "../compiler-trap.h"
#include "../generic-constants.h"

namespace call {

constexpr long write = 4;
constexpr long close = 6;
constexpr long fcntl = 55;
constexpr long ppoll = 281;
constexpr long exit_group = 234;

// The error convention is the kernel's syscall64-abi.rst's, the same on
// 32-bit. The call clobbers what a function call may, apart from lr.
inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long r0 asm("r0") = number;
    register long r3 asm("r3") = a;
    register long r4 asm("r4") = b;
    register long r5 asm("r5") = c;
    register long r6 asm("r6") = d;
    asm volatile("sc\n\tbns+ 1f\n\tneg %1, %1\n1:"
                 : "+r"(r0), "+r"(r3), "+r"(r4), "+r"(r5), "+r"(r6)
                 :
                 : "r7", "r8", "r9", "r10", "r11", "r12", "cr0", "ctr", "xer", "memory");
    return r3;
}

}  // namespace call
