// The numbers of the system calls that the runtime makes on MIPS's n64 ABI,
// in either byte order and on either release of the ISA (asm/unistd_n64.h,
// from 5000); mips-call.h makes them.
#pragma once

#include "../mips-call.h"

namespace call {

constexpr long write = 5001;
constexpr long close = 5003;
constexpr long fcntl = 5070;
constexpr long ppoll = 5261;
constexpr long exit_group = 5205;

}  // namespace call
