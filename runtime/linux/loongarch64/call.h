// Linux system calls on LoongArch (loongarch64):
// - syscall 0 with the number in a7, the arguments in a0 to a3, and the
//   result in a0, minus the error number on failure; the kernel may change
//   the temporaries t0 to t8
// - the numbers and the constants: the generic ones
// - the trap: break 0, SIGTRAP. clang's own, amswap.w $zero, $ra, $zero,
//   is an invalid instruction by the ISA, but qemu 7.2 runs it as a store
//   to address 0 (SIGSEGV)
#pragma once

#include "../generic-constants.h"
#include "../generic-numbers.h"

namespace call {

inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long a7 asm("$a7") = number;
    register long a0 asm("$a0") = a;
    register long a1 asm("$a1") = b;
    register long a2 asm("$a2") = c;
    register long a3 asm("$a3") = d;
    asm volatile("syscall 0"
                 : "+r"(a0)
                 : "r"(a7), "r"(a1), "r"(a2), "r"(a3)
                 : "$t0", "$t1", "$t2", "$t3", "$t4", "$t5", "$t6", "$t7", "$t8", "memory");
    return a0;
}

[[noreturn]] inline void trap()
{
    asm volatile("break 0");
    __builtin_unreachable();
}

}  // namespace call
