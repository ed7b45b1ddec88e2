// Linux system calls on x86-64:
// - syscall, with the number in rax, the arguments in rdi, rsi, rdx and
//   r10, and the result in rax, minus the error number on failure; it
//   changes rcx and r11
// - the numbers its own (asm/unistd_64.h), the constants the generic ones
// - the trap: the compiler's; gcc's ud2 gives SIGILL
#pragma once

#include "../compiler-trap.h"
#include "../generic-constants.h"

namespace call {

constexpr long write = 1;
constexpr long close = 3;
constexpr long fcntl = 72;
constexpr long ppoll = 271;
constexpr long exit_group = 231;

inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    long result;
    register long r10 asm("r10") = d;
    asm volatile("syscall" : "=a"(result) : "a"(number), "D"(a), "S"(b), "d"(c), "r"(r10) : "rcx", "r11", "memory");
    return result;
}

}  // namespace call
