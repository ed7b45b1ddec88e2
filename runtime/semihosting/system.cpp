// Semihosting: the program asks the host that runs it (qemu's
// -semihosting, or a debugger) for what an operating system would do. Each
// board's call.h makes the call, semihosting::call(operation, block), with
// its CPU's instruction; the numbers are the operations' own, as every
// semihosting host reads them, on Arm and RISC-V alike.
#include "../system.h"
#include "call.h"

namespace semihosting {

enum Operation : unsigned long {
    sys_open = 0x01,
    sys_close = 0x02,
    sys_write = 0x05,
    sys_exit_extended = 0x20,
};

// SYS_OPEN's mode 4 is fopen's "w", which on the name ":tt" opens the
// host's standard output.
constexpr char console[] = ":tt";
constexpr unsigned long mode_write = 4;
// The reason SYS_EXIT_EXTENDED gives for an end that the program chose;
// the host's exit status is then the subcode.
constexpr unsigned long adp_stopped_application_exit = 0x20026;

// Each block is of fields as wide as a pointer, as the host reads them:
// 32 bits on Armv7-M, 64 on AArch64 and RV64. A long is that wide on each.
struct Open {
    const char* name;
    unsigned long mode;
    unsigned long name_length;
};
struct Handle {
    long handle;
};
struct Write {
    long handle;
    const char* bytes;
    unsigned long n;
};
struct Exit {
    unsigned long reason;
    long subcode;
};

template <typename Block>
long ask(Operation operation, const Block& block)
{
    return call(operation, &block);
}

// The handle of standard output, opened at the first write; -1 until then,
// or where the host refused it.
long standard_output = -1;

}  // namespace semihosting

bool system_write(const char* bytes, unsigned n)
{
    using namespace semihosting;
    if (standard_output == -1)
        standard_output = ask(sys_open, Open{console, mode_write, sizeof console - 1});
    if (standard_output == -1)
        return false;
    while (n > 0) {
        // The answer is the number of bytes that were not written. A host
        // that failed reports none written, and qemu's SYS_ERRNO then says
        // nothing, so an interrupted write cannot be told from a lost one:
        // either way the bytes are lost.
        const auto not_written = static_cast<unsigned long>(ask(sys_write, Write{standard_output, bytes, n}));
        if (not_written >= n)
            return false;
        // A short write: go on where it stopped.
        bytes += n - not_written;
        n = static_cast<unsigned>(not_written);
    }
    return true;
}

bool system_close()
{
    // qemu keeps its own standard output open, but another host may close
    // a file here and only then hear of an error.
    using namespace semihosting;
    return standard_output == -1 || ask(sys_close, Handle{standard_output}) == 0;
}

void system_exit(int status)
{
    using namespace semihosting;
    ask(sys_exit_extended, Exit{adp_stopped_application_exit, status});
    // A host that does not end the run: stop here, on an instruction that
    // traps, and so in the fault handler of the start-up.
    __builtin_trap();
}
