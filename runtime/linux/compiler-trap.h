// The instruction that stops a program whose exit was refused: the
// compiler's own trap, which a CPU's call.h includes where it gives a
// signal.
#pragma once

namespace call {

[[noreturn]] inline void trap()
{
    __builtin_trap();
}

}  // namespace call
