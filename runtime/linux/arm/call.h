// Linux system calls on 32-bit ARM with the EABI, in either float ABI and
// either byte order alike:
// - svc #0, with the number in r7, the arguments in r0 to r3, and the
//   result in r0, minus the error number on failure
// - the numbers its own (asm/unistd-eabi.h, with the EABI's base of 0), the
//   constants the generic ones
// - the trap: the compiler's; gcc's and clang's give SIGILL
#pragma once

#include "../compiler-trap.h"
#include "../generic-constants.h"

namespace call {

constexpr long write = 4;
constexpr long close = 6;
constexpr long fcntl = 55;
constexpr long ppoll = 336;
constexpr long exit_group = 248;

inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long r7 asm("r7") = number;
    register long r0 asm("r0") = a;
    register long r1 asm("r1") = b;
    register long r2 asm("r2") = c;
    register long r3 asm("r3") = d;
    asm volatile("svc #0" : "+r"(r0) : "r"(r7), "r"(r1), "r"(r2), "r"(r3) : "memory");
    return r0;
}

}  // namespace call
