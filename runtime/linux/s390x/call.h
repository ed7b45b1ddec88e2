// Linux system calls on IBM Z (s390x):
// - svc 0, with the number in r1, the arguments in r2 to r5, and the
//   result in r2, minus the error number on failure
// - the numbers its own (asm/unistd_64.h), the constants the generic ones
// - the trap: the compiler's; gcc's gives SIGILL
#pragma once

#include "../compiler-trap.h"
#include "../generic-constants.h"

namespace call {

constexpr long write = 4;
constexpr long close = 6;
constexpr long fcntl = 55;
constexpr long ppoll = 302;
constexpr long exit_group = 248;

inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long r1 asm("r1") = number;
    register long r2 asm("r2") = a;
    register long r3 asm("r3") = b;
    register long r4 asm("r4") = c;
    register long r5 asm("r5") = d;
    asm volatile("svc 0" : "+r"(r2) : "r"(r1), "r"(r3), "r"(r4), "r"(r5) : "memory");
    return r2;
}

}  // namespace call
