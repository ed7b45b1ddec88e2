// Linux system calls on SPARC, 32-bit and 64-bit:
// - a software trap, each ABI's own (its call.h), with the number in g1,
//   the arguments in o0 to o3, and the result in o0; the carry flag is set
//   when o0 is an error number, positive; the kernel may change o1 and g2
//   to g5
// - the numbers the same in both tables (asm/unistd_32.h and unistd_64.h);
//   the constant O_NONBLOCK its own (asm/fcntl.h), EINTR and EAGAIN the
//   generic ones (asm/errno.h)
// - the trap: an unimplemented instruction, SIGILL (below)
#pragma once

namespace call {

constexpr long write = 4;
constexpr long close = 6;
constexpr long fcntl = 92;
constexpr long ppoll = 298;
constexpr long exit_group = 188;

constexpr long eintr = 4;
constexpr long eagain = 11;
constexpr long o_nonblock = 0x4000;

// An unimplemented instruction, which stops the program with SIGILL: the
// compilers' trap, software trap 5, is one that qemu-user gives no signal
// for (it reports the trap and exits with 1).
[[noreturn]] inline void trap()
{
    asm volatile("unimp 0");
    __builtin_unreachable();
}

}  // namespace call
