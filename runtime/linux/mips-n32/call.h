// The numbers of the system calls that the runtime makes on MIPS's n32 ABI
// (asm/unistd_n32.h, from 6000), where a long and a pointer are 32 bits in
// 64-bit registers.
#pragma once

#include "../mips-call.h"

namespace call {

constexpr long write = 6001;
constexpr long close = 6003;
constexpr long fcntl = 6070;
constexpr long ppoll = 6265;
constexpr long exit_group = 6205;

}  // namespace call
