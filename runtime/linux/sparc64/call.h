// Linux system calls on 64-bit SPARC, as sparc-call.h says, with:
// - software trap 0x6d, a 64-bit program's system call, and the carry
//   flag of xcc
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
    long failed = 0;
    asm volatile("ta 0x6d\n\tmovcs %%xcc, 1, %2"
                 : "+r"(o0), "+r"(o1), "+r"(failed)
                 : "r"(g1), "r"(o2), "r"(o3)
                 : "g2", "g3", "g4", "g5", "cc", "memory");
    return failed != 0 ? -o0 : o0;
}

}  // namespace call
