// The semihosting call on RISC-V, made by count_semihosting_call of
// start.S: the operation in a0 and the address of its block in a1; the
// answer comes back in a0.
#pragma once

extern "C" long count_semihosting_call(unsigned long operation, const void* block);

namespace semihosting {

inline long call(unsigned long operation, const void* block)
{
    return count_semihosting_call(operation, block);
}

}  // namespace semihosting
