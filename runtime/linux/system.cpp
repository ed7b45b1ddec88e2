// Linux system calls, made directly: there is no C library. How a call is
// made on each CPU, its numbers and the constants that differ between CPUs
// are in <abi>/call.h.
#include "../system.h"

#include "call.h"

namespace {

// The same on every CPU.
constexpr long f_getfl = 3;
constexpr short pollout = 4;

// A write that would block fails on a blocking descriptor too, once a send
// timeout (SO_SNDTIMEO) that the parent set has run out: a bounded wait
// that the parent asked for, and so a failure, not a cue to wait.
bool is_nonblocking()
{
    const long flags = call::make(call::fcntl, 1, f_getfl);
    return flags >= 0 && (flags & call::o_nonblock) != 0;
}

// Waits until standard output can take more: a non-blocking pipe that is
// full now empties as its reader catches up. ppoll, since aarch64 has no
// poll.
bool wait_until_writable()
{
    struct {
        int fd;
        short events;
        short revents;
    } out{1, pollout, 0};
    long ready;
    do
        ready = call::make(call::ppoll, reinterpret_cast<long>(&out), 1);
    while (ready == -call::eintr);
    return ready > 0;
}

}  // namespace

// Counts to the end rather than down from n: gcc 12 for SuperH (sh4) drops
// the test of a count that a write has just lowered, at -O2 and above.
bool system_write(const char* bytes, unsigned n)
{
    const char* const end = bytes + n;
    while (bytes != end) {
        const long written = call::make(call::write, 1, reinterpret_cast<long>(bytes), end - bytes);
        if (written == -call::eintr)
            continue;
        if (written == -call::eagain) {
            if (!is_nonblocking() || !wait_until_writable())
                return false;
            continue;
        }
        // An error, or a device that takes nothing: either way the bytes are lost.
        if (written <= 0)
            return false;
        // A short write, from a signal or a full pipe: go on where it stopped.
        bytes += written;
    }
    return true;
}

bool system_close()
{
    // Linux releases the descriptor even when the close is interrupted.
    const long result = call::make(call::close, 1);
    return result == 0 || result == -call::eintr;
}

void system_exit(int status)
{
    call::make(call::exit_group, status);
    // A sandbox can refuse even this call. Then stop here, on an
    // instruction that traps (the CPU's, in call.h), rather than run on into
    // whatever follows.
    call::trap();
}
