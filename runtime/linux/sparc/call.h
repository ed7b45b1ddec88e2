// Linux system calls on 32-bit SPARC, as sparc-call.h says, with:
// - software trap 0x10, a 32-bit program's system call, and the carry
//   flag of icc, which addx reads on a V8 CPU and a V9 alike
#pragma once

#include "../sparc-call.h"

namespace call {

inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long g1 asm("g1") = number;
    register long o0 asm("o0") = a;
    register long o1 asm("o1") = b;
    register long o2 asm("o2") = c;
    register long o3 asm("o3") = d;
    long failed;
    asm volatile("ta 0x10\n\taddx %%g0, 0, %2"
                 : "+r"(o0), "+r"(o1), "=r"(failed)
                 : "r"(g1), "r"(o2), "r"(o3)
                 : "g2", "g3", "g4", "g5", "cc", "memory");
    return failed != 0 ? -o0 : o0;
}

}  // namespace call
