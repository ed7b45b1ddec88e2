// The semihosting call on AArch64: HLT 0xF000, with the operation in x0
// and the address of its block in x1; the answer comes back in x0.
#pragma once

namespace semihosting {

inline long call(unsigned long operation, const void* block)
{
    register unsigned long x0 asm("x0") = operation;
    register const void* x1 asm("x1") = block;
    asm volatile("hlt #0xf000" : "+r"(x0) : "r"(x1) : "memory");
    return static_cast<long>(x0);
}

}  // namespace semihosting
