// Buffered standard output and the formatted print: the part of the runtime
// that is the same on every operating system.
#include <cstdio>

#include "system.h"

namespace {

char buffer[512];

constexpr long longest_item = 11;  // a number: a sign and the ten digits of a 32-bit int
// An item starts only where the longest one still fits.
char* const last_start = buffer + sizeof buffer - longest_item;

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
    char* next;  // where the next byte goes in buffer
    bool failed;
};

// Initialised, so the stream is data and not zeroed memory: the loader then
// touches its page once, where a first read and a first write of zeroed
// memory would each cost a page fault.
FILE count_standard_output = {buffer, false};  // NOLINT(cert-fio38-c): the stream itself, not a copy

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
    char* out = stream.next;
    char* counted_from = out;
    int written = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (out > last_start) {
            written += static_cast<int>(out - counted_from);
            stream.next = out;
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
    stream.next = out;
    return stream.failed ? -1 : written;
}

extern "C" int fflush(FILE* stream)
{
    // An empty write is not harmless everywhere: DOS truncates the file.
    const auto used = static_cast<unsigned>(stream->next - buffer);
    const bool written = stream->failed || used == 0 || system_write(buffer, used);
    if (!written)
        stream->failed = true;
    stream->next = buffer;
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

extern "C" void count_exit(int status)
{
    // As with C's exit, a loss here cannot change the status main chose.
    (void)fflush(&count_standard_output);
    system_exit(status);
}
