// The numbers of the system calls that the runtime makes, in the one table
// that Linux gives its newer CPUs (its asm-generic numbering); a CPU's
// call.h includes it where the CPU uses that table.
#pragma once

namespace call {

constexpr long write = 64;
constexpr long close = 57;
constexpr long fcntl = 25;
constexpr long ppoll = 73;
constexpr long exit_group = 94;

}  // namespace call
