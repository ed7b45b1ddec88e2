// Linux system calls on RISC-V, 64-bit and 32-bit alike:
// - ecall, with the number in a7, the arguments in a0 to a3, and the
//   result in a0, minus the error number on failure
// - the numbers and the constants: the generic ones, whose ppoll on a
//   32-bit CPU is ppoll_time64
// - the trap: the compiler's; gcc's ebreak gives SIGTRAP, clang's unimp
//   SIGILL
#pragma once

#include "../compiler-trap.h"
#include "../generic-constants.h"
#include "../generic-numbers.h"

namespace call {

inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long a7 asm("a7") = number;
    register long a0 asm("a0") = a;
    register long a1 asm("a1") = b;
    register long a2 asm("a2") = c;
    register long a3 asm("a3") = d;
    asm volatile("ecall" : "+r"(a0) : "r"(a7), "r"(a1), "r"(a2), "r"(a3) : "memory");
    return a0;
}

}  // namespace call
