// fake-host CASE
//
// The program, with the shared semihosting back end (system.cpp) built for
// this machine over a host of its own, here, whose answers are CASE's, as
// qemu's never are: the console refused, short writes, writes that take
// nothing, a failed close, an exit that returns. It hands on what the
// program's writes handed over, to standard output, and ends with the
// status of the program's exit. A call that breaks the protocol (a block
// read beyond its end, under AddressSanitizer; the console opened by
// another name or length than ":tt", 3; a handle the host never gave; an
// exit of another reason) ends it with status 99, saying why.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "../../../../runtime/system.h"
#include "call.h"

// src/main.cpp's main, under this name in this build: main here is the
// start-up, as a board's start.S is.
int count_main();

namespace {

// Each case's host: take(call, asked) is how many bytes of the call'th
// write (from 0), asked bytes long, it takes, and not_written(call, asked,
// taken) how many it reports not written; open is its answer to the
// console's SYS_OPEN, close to SYS_CLOSE.
struct Host {
    const char* name;
    unsigned long (*take)(int call, unsigned long asked);
    long (*not_written)(int call, unsigned long asked, unsigned long taken);
    long open;
    long close;
    bool exit_returns;
};

unsigned long whole(int /*call*/, unsigned long asked)
{
    return asked;
}
long the_rest(int /*call*/, unsigned long asked, unsigned long taken)
{
    return static_cast<long>(asked - taken);
}

constexpr long handle = 5;
const Host hosts[] = {
    {"whole", whole, the_rest, handle, 0, false},
    {"console_refused", whole, the_rest, -1, 0, false},
    {"short_writes", [](int, unsigned long asked) { return asked < 4 ? asked : 4; }, the_rest, handle, 0, false},
    {"takes_nothing", [](int, unsigned long) { return 0UL; }, the_rest, handle, 0, false},
    {"takes_nothing_after_short", [](int call, unsigned long) { return call == 0 ? 5UL : 0UL; }, the_rest, handle, 0,
     false},
    // A faulty host, which reports more left than it was asked for: the
    // program must give up rather than ask again from beyond its bytes.
    {"reports_more_left", [](int, unsigned long) { return 0UL; },
     [](int, unsigned long asked, unsigned long) { return static_cast<long>(asked + 5); }, handle, 0, false},
    {"close_fails", whole, the_rest, handle, -1, false},
    {"exit_returns", whole, the_rest, handle, 0, true},
};

const Host* host;
bool opened;
int writes;
// A program that calls more often than this has stopped making progress.
constexpr int most_writes = 1000;

[[noreturn]] void broken(const char* why)
{
    dprintf(2, "fake-host %s: %s\n", host->name, why);
    _exit(99);
}

void hand_on(const char* bytes, unsigned long n)
{
    while (n > 0) {
        const ssize_t written = write(1, bytes, n);
        if (written <= 0)
            broken("cannot hand on the bytes");
        bytes += written;
        n -= static_cast<unsigned long>(written);
    }
}

}  // namespace

// The operations' numbers, and each block of pointer-sized words, as a
// semihosting host reads them.
long semihosting::call(unsigned long operation, const void* block)
{
    const auto* words = static_cast<const std::uintptr_t*>(block);
    const auto* pointers = static_cast<const char* const*>(block);
    switch (operation) {
    case 0x01: {  // SYS_OPEN: name, mode, the name's length without its terminator
        const char* name = pointers[0];
        if (opened)
            broken("opens the console twice");
        if (words[2] != 3 || std::memcmp(name, ":tt", 4) != 0 || words[1] != 4)
            broken(R"(opens another file than ":tt", 3 bytes, in mode 4 ("w"))");
        opened = true;
        return host->open;
    }
    case 0x02:  // SYS_CLOSE: handle
        if (words[0] != handle || host->open == -1)
            broken("closes a handle it was not given");
        return host->close;
    case 0x05: {  // SYS_WRITE: handle, bytes, their number; answers how many were not written
        if (words[0] != handle || host->open == -1)
            broken("writes to a handle it was not given");
        const unsigned long asked = words[2];
        if (asked == 0)
            broken("writes nothing");
        if (writes == most_writes)
            broken("still writing after 1000 writes");
        const unsigned long taken = host->take(writes, asked);
        hand_on(pointers[1], taken);
        return host->not_written(writes++, asked, taken);
    }
    case 0x20:  // SYS_EXIT_EXTENDED: reason, subcode
        if (words[0] != 0x20026)
            broken("exits with another reason than ADP_Stopped_ApplicationExit");
        if (host->exit_returns)
            return 0;
        _exit(static_cast<int>(words[1]));
    default: broken("asks for an operation it has no need of");
    }
}

int main(int argc, char** argv)
{
    for (const Host& each : hosts)
        if (argc == 2 && std::strcmp(argv[1], each.name) == 0)
            host = &each;
    if (host == nullptr) {
        dprintf(2, "usage: fake-host CASE\n");
        return 2;
    }
    count_exit(count_main());
}
