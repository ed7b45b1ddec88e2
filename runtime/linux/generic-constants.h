// The error numbers and the flag that the runtime reads, as Linux's generic
// headers give them (asm-generic/errno-base.h, errno.h and fcntl.h); a
// CPU's call.h includes it where its own headers give the same, and states
// its own where they differ.
#pragma once

namespace call {

constexpr long eintr = 4;
constexpr long eagain = 11;
constexpr long o_nonblock = 04000;

}  // namespace call
