// How a Linux system call is made on s390x, and the numbers of those the
// runtime makes (asm/unistd_64.h); its constants are the generic ones.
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
