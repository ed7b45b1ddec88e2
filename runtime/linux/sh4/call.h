// Linux system calls on SuperH (sh4), in either byte order:
// - trapa, with the number in r3, the arguments in r4 to r7, and the
//   result in r0, minus the error number on failure
// - the numbers its own (asm/unistd_32.h), the constants the generic ones
// - the trap: gcc has none, and calls abort, which start.S makes the
//   illegal instruction H'FFFD, SIGILL; qemu-sh4 and qemu-sh4eb give no
//   signal for it (the presets skip exit_refused)
#pragma once

#include "../compiler-trap.h"
#include "../generic-constants.h"

namespace call {

constexpr long write = 4;
constexpr long close = 6;
constexpr long fcntl = 55;
constexpr long ppoll = 309;
constexpr long exit_group = 252;

// trapa's number is 0x10 and above for a system call; the kernel has never
// read the low bits, nominally the number of arguments, and 31 is a system
// call on every SuperH kernel.
inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long r3 asm("r3") = number;
    register long r4 asm("r4") = a;
    register long r5 asm("r5") = b;
    register long r6 asm("r6") = c;
    register long r7 asm("r7") = d;
    register long r0 asm("r0");
    asm volatile("trapa #31" : "=r"(r0) : "r"(r3), "r"(r4), "r"(r5), "r"(r6), "r"(r7) : "memory");
    return r0;
}

}  // namespace call
