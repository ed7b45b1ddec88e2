// Linux system calls on the Motorola 68k:
// - trap #0, with the number in d0, the arguments in d1 to d4, and the
//   result in d0, minus the error number on failure
// - the numbers its own (asm/unistd.h), the constants the generic ones
// - the trap: the compiler's; gcc's gives SIGILL
#pragma once

#include "../compiler-trap.h"
#include "../generic-constants.h"

namespace call {

constexpr long write = 4;
constexpr long close = 6;
constexpr long fcntl = 55;
constexpr long ppoll = 302;
constexpr long exit_group = 247;

inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long d0 asm("d0") = number;
    register long d1 asm("d1") = a;
    register long d2 asm("d2") = b;
    register long d3 asm("d3") = c;
    register long d4 asm("d4") = d;
    asm volatile("trap #0" : "+r"(d0) : "r"(d1), "r"(d2), "r"(d3), "r"(d4) : "memory");
    return d0;
}

}  // namespace call
