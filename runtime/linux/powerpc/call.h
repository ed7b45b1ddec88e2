// How a Linux system call is made on POWER, 32-bit and 64-bit alike, and the
// numbers of those the runtime makes (asm/unistd_32.h and unistd_64.h give
// the same); its constants are the generic ones.
#pragma once

#include "../compiler-trap.h"
#include "../generic-constants.h"

namespace call {

constexpr long write = 4;
constexpr long close = 6;
constexpr long fcntl = 55;
constexpr long ppoll = 281;
constexpr long exit_group = 234;

// A failed call sets cr0's summary-overflow bit and leaves the error number,
// positive, in r3 (the kernel's syscall64-abi.rst, and the same on 32-bit).
// The call clobbers what a function call may, apart from lr.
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
