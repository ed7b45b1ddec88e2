// A Linux system call on 64-bit POWER is made as on 32-bit, with the same
// numbers.
#pragma once

#include "../powerpc/call.h"
