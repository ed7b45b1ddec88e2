// Buffered standard output and the formatted print: the part of the runtime
// that is the same on every operating system.
#include <cstdio>

#include "system.h"

namespace {

constexpr long longest_item = 11;  // a number: a sign and the ten digits of a 32-bit int

// The stream's buffer. What depends on its size: the DOS program's memory
// block (runtime/dos/com.ld, 4 KiB with the stack), which the README and
// the manual page state; the tests' format_table, whose output must fill
// it several times; and the harness's short-write cases and one-write.sh,
// which take the 29 bytes to go in one write.
constexpr unsigned buffer_size = 512;

// Writes value in decimal at out; returns the end of what it wrote.
char* put_decimal(int value, char* out)
{
    // Unsigned arithmetic, so that the most negative value has a magnitude.
    auto magnitude = static_cast<unsigned>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0U - magnitude;
    }
    if (magnitude < 10) {  // most numbers people print
        *out = static_cast<char>('0' + magnitude);
        return out + 1;
    }
    char reversed[10];
    char* digit = reversed;
    do {
        *digit++ = static_cast<char>('0' + (magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    do
        *out++ = *--digit;
    while (digit != reversed);
    return out;
}

}  // namespace

struct FILE {
    unsigned used;  // bytes of buffer not yet written
    bool failed;
    char buffer[buffer_size];
};

// Zero when empty, so that a program has no initialised data, which takes a
// page of the file of its own where a linker keeps pages of different
// permissions apart (count_open_output says what zeroed memory costs).
FILE count_standard_output;  // NOLINT(cert-fio38-c): the stream itself, not a copy

// Formats straight into the stream's buffer, making room for the longest
// item before each one. Once a write has failed the rest of the output is
// dropped: bytes after a gap are of no use to the reader, and the error
// stays for ferror to report.
extern "C" int printf(const char* format, ...)
{
    FILE& stream = count_standard_output;
    if (stream.failed)
        return -1;
    __builtin_va_list args;
    __builtin_va_start(args, format);
    char* const buffer = stream.buffer;
    // An item starts only where the longest one still fits.
    char* const last_start = buffer + buffer_size - longest_item;
    char* out = buffer + stream.used;
    char* counted_from = out;
    int written = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (out > last_start) {
            written += static_cast<int>(out - counted_from);
            stream.used = static_cast<unsigned>(out - buffer);
            const bool flushed = fflush(&stream) == 0;
            out = counted_from = buffer;
            if (!flushed)
                break;
        }
        if (*p != '%') {
            *out++ = *p;
        } else if (*++p == 'd') {
            out = put_decimal(__builtin_va_arg(args, int), out);
        } else if (*p == '%') {
            *out++ = '%';
        } else {
            stream.failed = true;  // a conversion this runtime lacks: the output is incomplete
            break;
        }
    }
    __builtin_va_end(args);
    written += static_cast<int>(out - counted_from);
    stream.used = static_cast<unsigned>(out - buffer);
    return stream.failed ? -1 : written;
}

extern "C" int fflush(FILE* stream)
{
    // Read before the test of failed: gcc 12 for SuperH (sh4), at -O2 and
    // above, drops a test of the count read after it.
    const unsigned used = stream->used;
    // An empty write is not harmless everywhere: DOS truncates the file.
    const bool written = stream->failed || used == 0 || system_write(stream->buffer, used);
    if (!written)
        stream->failed = true;
    stream->used = 0;
    return written ? 0 : EOF;
}

extern "C" int fclose(FILE* stream)
{
    const bool flushed = fflush(stream) == 0;
    return system_close() && flushed ? 0 : EOF;
}

extern "C" int ferror(FILE* stream)
{
    return stream->failed;
}

extern "C" void count_open_output()
{
    FILE& stream = count_standard_output;
    stream.used = 0;
    stream.failed = false;
}

extern "C" void count_exit(int status)
{
    // As with C's exit, a loss here cannot change the status main chose.
    (void)fflush(&count_standard_output);
    system_exit(status);
}
