// How a Linux system call is made on 32-bit ARM with the EABI, armel and
// armhf alike, and the numbers of those the runtime makes (asm/unistd-eabi.h,
// with the EABI's base of 0); its constants are the generic ones.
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
