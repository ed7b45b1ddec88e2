// The semihosting call on M-profile Arm: BKPT 0xAB, with the operation in
// r0 and the address of its block in r1; the answer comes back in r0.
#pragma once

namespace semihosting {

inline long call(unsigned long operation, const void* block)
{
    register unsigned long r0 asm("r0") = operation;
    register const void* r1 asm("r1") = block;
    asm volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
    return static_cast<long>(r0);
}

}  // namespace semihosting
