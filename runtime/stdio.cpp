// Buffered standard output and the formatted print: the part of the runtime
// that is the same on every operating system.
#include <cstdio>

#include "system.h"

struct FILE {
    char buffer[512];
    unsigned used;
    bool failed;
};

FILE count_standard_output;

namespace {

// Once a write has failed the rest of the output is dropped: the bytes after
// a gap are of no use to the reader, and the error stays for ferror to report.
void put(FILE& stream, const char* bytes, unsigned n)
{
    for (unsigned i = 0; i < n; ++i) {
        if (stream.used == sizeof stream.buffer)
            fflush(&stream);
        if (stream.failed)
            return;
        stream.buffer[stream.used++] = bytes[i];
    }
}

// Returns the number of characters written.
unsigned put_decimal(FILE& stream, int value)
{
    char digits[11];  // a sign and the ten digits of a 32-bit int
    unsigned start = sizeof digits;
    // Unsigned arithmetic, so that the most negative value has a magnitude.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[--start] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        digits[--start] = '-';
    put(stream, digits + start, sizeof digits - start);
    return sizeof digits - start;
}

}  // namespace

extern "C" int printf(const char* format, ...)
{
    FILE& stream = count_standard_output;
    __builtin_va_list args;
    __builtin_va_start(args, format);
    unsigned written = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            put(stream, p, 1);
            ++written;
        } else if (p[1] == '%') {
            put(stream, ++p, 1);
            ++written;
        } else if (p[1] == 'd') {
            ++p;
            written += put_decimal(stream, __builtin_va_arg(args, int));
        } else {
            // A conversion this runtime does not provide: the output would be
            // incomplete, so it counts as failed.
            stream.failed = true;
            break;
        }
    }
    __builtin_va_end(args);
    return !stream.failed ? static_cast<int>(written) : -1;
}

extern "C" int fflush(FILE* stream)
{
    // An empty write is not harmless everywhere: DOS truncates the file.
    const bool written = stream->failed || stream->used == 0 || system_write(stream->buffer, stream->used);
    if (!written)
        stream->failed = true;
    stream->used = 0;
    return written ? 0 : EOF;
}

extern "C" int ferror(FILE* stream)
{
    return stream->failed;
}

extern "C" void count_exit(int status)
{
    fflush(&count_standard_output);
    system_exit(status);
}
