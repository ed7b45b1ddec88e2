// Arm semihosting: the program asks the host that runs it (qemu's
// -semihosting, or a debugger) for what an operating system would do. On
// M-profile a call is BKPT 0xAB, with the operation in r0 and the address of
// its block of arguments in r1; the answer comes back in r0. The numbers are
// the operations' own, as every semihosting host reads them.
#include "../system.h"

namespace semihosting {

enum Operation : unsigned {
    sys_open = 0x01,
    sys_close = 0x02,
    sys_write = 0x05,
    sys_exit_extended = 0x20,
};

// SYS_OPEN's mode 4 is fopen's "w", which on the name ":tt" opens the
// host's standard output.
constexpr char console[] = ":tt";
constexpr unsigned mode_write = 4;
// The reason SYS_EXIT_EXTENDED gives for an end that the program chose;
// the host's exit status is then the subcode.
constexpr unsigned adp_stopped_application_exit = 0x20026;

// Each block is of words, as the operation reads them: on Armv7-M a
// pointer, an int and an unsigned are each one.
struct Open {
    const char* name;
    unsigned mode;
    unsigned name_length;
};
struct Handle {
    int handle;
};
struct Write {
    int handle;
    const char* bytes;
    unsigned n;
};
struct Exit {
    unsigned reason;
    int subcode;
};

template <typename Block>
int call(Operation operation, const Block& block)
{
    register unsigned r0 asm("r0") = operation;
    register const Block* r1 asm("r1") = &block;
    asm volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
    return static_cast<int>(r0);
}

// The handle of standard output, opened at the first write; -1 until then,
// or where the host refused it.
int standard_output = -1;

}  // namespace semihosting

bool system_write(const char* bytes, unsigned n)
{
    using namespace semihosting;
    if (standard_output == -1)
        standard_output = call(sys_open, Open{console, mode_write, sizeof console - 1});
    if (standard_output == -1)
        return false;
    while (n > 0) {
        // The answer is the number of bytes that were not written. A host
        // that failed reports none written, and qemu's SYS_ERRNO then says
        // nothing, so an interrupted write cannot be told from a lost one:
        // either way the bytes are lost.
        const auto not_written = static_cast<unsigned>(call(sys_write, Write{standard_output, bytes, n}));
        if (not_written >= n)
            return false;
        // A short write: go on where it stopped.
        bytes += n - not_written;
        n = not_written;
    }
    return true;
}

bool system_close()
{
    // qemu keeps its own standard output open, but another host may close
    // a file here and only then hear of an error.
    using namespace semihosting;
    return standard_output == -1 || call(sys_close, Handle{standard_output}) == 0;
}

void system_exit(int status)
{
    using namespace semihosting;
    call(sys_exit_extended, Exit{adp_stopped_application_exit, status});
    // A host that does not end the run: stop here, on an instruction that
    // traps, and so in the fault handler of the start-up.
    __builtin_trap();
}
