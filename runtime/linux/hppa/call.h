// Linux system calls on PA-RISC:
// - a branch to the gateway page, with the number in r20, the arguments in
//   r26 to r23, and the result in r28, minus the error number on failure
// - the numbers its own (asm/unistd_32.h); the constant O_NONBLOCK its own
//   (asm/fcntl.h), EINTR and EAGAIN the generic ones (asm/errno.h)
// - the trap: the compiler's; gcc's is a conditional trap, SIGFPE, as on
//   the hardware
// - the layout: binutils never maps one page of the file twice with
//   different permissions (no_page_alias, for PA-RISC's caches), so
//   initialised data would start a page of the file of its own; the
//   runtime has none. Nor does gcc mark an object's stack, which the
//   runtime's link says is not executable (-z noexecstack)
#pragma once

#include "../compiler-trap.h"

namespace call {

constexpr long write = 4;
constexpr long close = 6;
constexpr long fcntl = 55;
constexpr long ppoll = 274;
constexpr long exit_group = 222;

constexpr long eintr = 4;
constexpr long eagain = 11;
constexpr long o_nonblock = 0200000;

// The branch to the gateway page and back uses r31, and the kernel may
// change r1, r2, r29 and the argument registers that a call leaves unused.
inline long make(long number, long a, long b = 0, long c = 0, long d = 0)
{
    register long r20 asm("r20") = number;
    register long r26 asm("r26") = a;
    register long r25 asm("r25") = b;
    register long r24 asm("r24") = c;
    register long r23 asm("r23") = d;
    register long r28 asm("r28");
    asm volatile("ble 0x100(%%sr2, %%r0)\n\tnop"
                 : "=r"(r28), "+r"(r20)
                 : "r"(r26), "r"(r25), "r"(r24), "r"(r23)
                 : "r1", "r2", "r21", "r22", "r29", "r31", "memory");
    return r28;
}

}  // namespace call
