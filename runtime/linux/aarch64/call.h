// Linux system calls on 64-bit ARM, aarch64 and aarch64_be alike:
// - svc #0, with the number in x8, the arguments in x0 to x3, and the
//   result in x0, minus the error number on failure
// - the numbers and the constants: the generic ones
// - the trap: the compiler's; gcc's and clang's brk gives SIGTRAP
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
