// The numbers of the system calls that the runtime makes, in the one table
// that Linux gives its newer CPUs (its asm-generic numbering); a CPU's
// call.h includes it where the CPU uses that table.
#pragma once

namespace call {

constexpr long write = 64;
constexpr long close = 57;
constexpr long fcntl = 25;
constexpr long exit_group = 94;
// A 32-bit CPU has ppoll with a 64-bit time as ppoll_time64 (from Linux
// 5.1 on), and a CPU that came after has no other: the table leaves the
// calls of a 32-bit time out for it.
#if __SIZEOF_LONG__ == 4
constexpr long ppoll = 414;
#else
constexpr long ppoll = 73;
#endif

}  // namespace call
