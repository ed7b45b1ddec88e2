// WASI (preview 1) calls, imported from the host that runs the module. The
// module imports these three and nothing else.
#include "../system.h"

namespace wasi {

// One buffer of a gathering write: on wasm32 a pointer and a size are both
// 32 bits.
struct Buffer {
    const char* bytes;
    unsigned size;
};

// WASI's error numbers, which are not Linux's.
constexpr int success = 0;
constexpr int interrupted = 27;

constexpr int standard_output = 1;

// The calls, by the names the host knows them by.
int fd_write(int fd, const Buffer* buffers, unsigned count, unsigned* written)
    __attribute__((import_module("wasi_snapshot_preview1"), import_name("fd_write")));
int fd_close(int fd) __attribute__((import_module("wasi_snapshot_preview1"), import_name("fd_close")));
[[noreturn]] void proc_exit(unsigned status)
    __attribute__((import_module("wasi_snapshot_preview1"), import_name("proc_exit")));

}  // namespace wasi

bool system_write(const char* bytes, unsigned n)
{
    while (n > 0) {
        const wasi::Buffer buffer{bytes, n};
        unsigned written = 0;
        const int error = wasi::fd_write(wasi::standard_output, &buffer, 1, &written);
        if (error == wasi::interrupted)
            continue;
        // An error, or a device that takes nothing: either way the bytes are
        // lost. So is a write that would block: waiting until the host can
        // take more would need poll_oneoff, one import more, and trying
        // again at once would spin for as long as the reader sleeps. And a
        // host that reports more taken than asked is faulty: the bytes' fate
        // is unknown, and going on would wrap n.
        if (error != wasi::success || written == 0 || written > n)
            return false;
        // A short write: go on where it stopped.
        bytes += written;
        n -= written;
    }
    return true;
}

bool system_close()
{
    // The host closes its own descriptor (node does), so this hears of an
    // error that a file system reports only at the close (NFS, quotas).
    const int error = wasi::fd_close(wasi::standard_output);
    return error == wasi::success || error == wasi::interrupted;
}

void system_exit(int status)
{
    wasi::proc_exit(static_cast<unsigned>(status));
}
