// The numbers of the system calls that the runtime makes on MIPS's o32 ABI,
// mips and mipsel alike (asm/unistd_o32.h, from 4000); mips-call.h makes
// them.
#pragma once

#include "../mips-call.h"

namespace call {

constexpr long write = 4004;
constexpr long close = 4006;
constexpr long fcntl = 4055;
constexpr long ppoll = 4302;
constexpr long exit_group = 4246;

}  // namespace call
