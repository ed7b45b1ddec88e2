// Linux system calls on riscv32 are made as on riscv64 (riscv64/call.h),
// with the generic numbers of a 32-bit CPU, whose ppoll is ppoll_time64.
// - the trap: the compiler's; clang's is unimp, SIGILL
#pragma once

#include "../riscv64/call.h"
