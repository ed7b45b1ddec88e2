// Linux system calls on riscv32, as on riscv64 (riscv64/call.h), but:
// - the generic numbers of a 32-bit CPU with no calls of a 32-bit time:
//   ppoll is ppoll_time64 (generic-numbers.h)
// - the trap: the compiler's; clang's unimp gives SIGILL
#pragma once

#include "../riscv64/call.h"
