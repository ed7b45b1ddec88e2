// Linux system calls on 32-bit x86 (i386):
// - int $0x80, with the number in eax, the arguments in ebx, ecx, edx and
//   esi, and the result in eax, minus the error number on failure
// - the numbers its own (asm/unistd_32.h), the constants the generic ones
// - the trap: the compiler's; gcc's ud2 gives SIGILL
#pragma once

#include "../compiler-trap.h"
#include "../generic-constants.h"

namespace call {

constexpr long write = 4;
constexpr long close = 6;
constexpr long fcntl = 55;
constexpr long ppoll = 309;
constexpr long exit_group = 252;

inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    long result;
    asm volatile("int $0x80" : "=a"(result) : "a"(number), "b"(a), "c"(b), "d"(c), "S"(d) : "memory");
    return result;
}

}  // namespace call
