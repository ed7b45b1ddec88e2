// How a Linux system call is made on 32-bit x86 (i386), and the numbers of
// those the runtime makes (asm/unistd_32.h); its constants are the generic
// ones.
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
