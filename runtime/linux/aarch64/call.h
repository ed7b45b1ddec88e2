// How a Linux system call is made on aarch64; its numbers and
// constants are the generic ones.
#pragma once

#include "../compiler-trap.h"
#include "../generic-constants.h"
#include "../generic-numbers.h"

namespace call {

inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long x8 asm("x8") = number;
    register long x0 asm("x0") = a;
    register long x1 asm("x1") = b;
    register long x2 asm("x2") = c;
    register long x3 asm("x3") = d;
    asm volatile("svc #0" : "+r"(x0) : "r"(x8), "r"(x1), "r"(x2), "r"(x3) : "memory");
    return x0;
}

}  // namespace call
