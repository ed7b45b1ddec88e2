// Linux system calls on Hexagon:
// - trap0(#1) with the number in r6, the arguments in r0 to r3, and the
//   result in r0, minus the error number on failure
// - the numbers and the constants: the generic ones
// - the trap: the compiler's; clang's loads from an address that is never
//   mapped (0xbadc0fee), SIGSEGV
#pragma once

#include "../compiler-trap.h"
#include "../generic-constants.h"
#include "../generic-numbers.h"

namespace call {

inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long r6 asm("r6") = number;
    register long r0 asm("r0") = a;
    register long r1 asm("r1") = b;
    register long r2 asm("r2") = c;
    register long r3 asm("r3") = d;
    asm volatile("trap0(#1)" : "+r"(r0) : "r"(r6), "r"(r1), "r"(r2), "r"(r3) : "memory");
    return r0;
}

}  // namespace call
