// The runtime's stdio (runtime/stdio.cpp) on this machine, over a fake of
// its system that records what it is handed (fake-system.cpp), built with
// the sanitizers, which see a byte written past the stream's buffer that
// no output shows. Like the program, this file sees the runtime's headers
// alone. Each scenario runs in a process of its own; the program passes
// where all of them do.
#include <cstdio>

#include "fake-system.h"
#include "format-table.h"
#include "system.h"

namespace {

constexpr int most_negative = -2147483647 - 1;  // the longest number: 11 bytes

// Whether what was written is these bytes, or, where only_a_start, some
// start of them.
bool written_is(const char* bytes, unsigned size, bool only_a_start = false)
{
    const unsigned n = fake::written_size();
    if (n > size || (n < size && !only_a_start))
        return false;
    const char* written = fake::written();
    for (unsigned i = 0; i < n; ++i)
        if (written[i] != bytes[i])
            return false;
    return true;
}

// Bytes that a scenario expects to arrive, in order, as it prints them.
struct Expected {
    char bytes[65536];
    unsigned size = 0;

    void add(const char* more, int n)
    {
        for (int i = 0; i < n && size < sizeof bytes; ++i)
            bytes[size++] = more[i];
    }
};

bool expect(bool holds, const char* what)
{
    if (!holds)
        fake::report(what);
    return holds;
}

// Prints as the runtime and as this machine's printf would, adding the
// latter's bytes to those expected; false where the two results differ.
bool print_both(Expected& expected, const char* format, int first, int second = 0)
{
    char reference[600];
    const int n = reference_format(reference, sizeof reference, format, first, second);
    expected.add(reference, n);
    return std::printf(format, first, second) == n;
}

// format_table.cpp's numbers, call by call: each call's result and the
// bytes the same as this machine's printf.
bool printf_table()
{
    static Expected expected;
    bool same = true;
    for (const int value : format_table::values)
        same = print_both(expected, "%d|", value) && same;
    same = print_both(expected, "%d%%%d %% ", 100, -5) && same;
    for (int i = format_table::sweep_from; i < format_table::sweep_to; ++i)
        same = print_both(expected, "<%d %d>", i * format_table::step, i) && same;
    return expect(same, "printf returned other counts than this machine's") &&
           expect(std::fflush(stdout) == 0, "fflush failed") &&
           expect(written_is(expected.bytes, expected.size), "the bytes differ from this machine's printf's");
}

// Text that fills the stream's buffer (512 bytes) from empty up to each
// length around its end, alone and then with the longest number after it:
// items that end short of the end, at it, and one byte past it.
bool items_at_the_buffer_end()
{
    static Expected expected;
    static char format[600];
    bool same = true;
    bool flushed = true;
    for (unsigned length = 490; length <= 530; ++length) {
        for (unsigned i = 0; i < length; ++i)
            format[i] = static_cast<char>('a' + (i % 26));
        format[length] = '\0';
        flushed = std::fflush(stdout) == 0 && flushed;
        same = print_both(expected, format, 0) && same;
        format[length] = '%';
        format[length + 1] = 'd';
        format[length + 2] = '\0';
        flushed = std::fflush(stdout) == 0 && flushed;
        same = print_both(expected, format, most_negative) && same;
    }
    flushed = std::fflush(stdout) == 0 && flushed;
    return expect(same, "printf returned other counts than this machine's") && expect(flushed, "fflush failed") &&
           expect(written_is(expected.bytes, expected.size), "the bytes differ from this machine's printf's");
}

// The first write fails midway through a printf that fills the buffer:
// that printf and each one after it return -1, and nothing more is
// written, at the close or the exit either.
bool lost_write_inside_printf()
{
    static char format[1000];
    for (char& c : format)
        c = 'x';
    format[sizeof format - 1] = '\0';
    fake::fail_write(1);
    if (!(expect(std::printf(format, 0) == -1, "printf gave a count for output that was lost") &&
          expect(std::printf("%d", 1) == -1, "printf after the loss gave a count") &&
          expect(std::ferror(stdout), "ferror tells nothing of the loss")))
        return false;
    (void)std::fclose(stdout);
    fake::on_exit([](int status) {
        return expect(status == 3, "count_exit's status did not reach system_exit") &&
               expect(fake::writes() == 1 && fake::written_size() == 0, "more was written after the loss");
    });
    count_exit(3);
}

// A flush fails; the printf after it returns -1, and nothing more is
// written.
bool printf_after_a_lost_flush()
{
    fake::fail_write(1);
    const bool right = expect(std::printf("%d %d ", 0, 1) == 4, "printf miscounted") &&
                       expect(std::fflush(stdout) != 0, "fflush hid the loss") &&
                       expect(std::printf("%d", 2) == -1, "printf after the loss gave a count");
    (void)std::fflush(stdout);
    return right && expect(fake::writes() == 1 && fake::written_size() == 0, "more was written after the loss");
}

// A conversion that the runtime lacks: printf returns -1, as does each one
// after it, and nothing of what follows is written; what came before may
// be.
bool unknown_conversion()
{
    const bool right = expect(std::printf("%d %d ", 0, 1) == 4, "printf miscounted") &&
                       expect(std::printf("%d %s", 2) == -1, "printf gave a count for an unknown conversion") &&
                       expect(std::printf("%d", 3) == -1, "printf after an unknown conversion gave a count") &&
                       expect(std::ferror(stdout), "ferror tells nothing of the incomplete output");
    (void)std::fclose(stdout);
    return right && expect(written_is("0 1 ", 4, true), "what followed the unknown conversion was written");
}

// fclose writes out what the stream holds, before the close.
bool fclose_flushes()
{
    return expect(std::printf("%d %d ", 0, 1) == 4, "printf miscounted") &&
           expect(std::fclose(stdout) == 0, "fclose failed") && expect(fake::closes() == 1, "fclose closed nothing") &&
           expect(written_is("0 1 ", 4), "fclose left buffered bytes unwritten, or wrote them after the close");
}

// The exit writes out what the stream holds, and ends with main's status.
bool exit_flushes()
{
    if (!expect(std::printf("%d %d ", 0, 1) == 4, "printf miscounted"))
        return false;
    fake::on_exit([](int status) {
        return expect(status == 7, "count_exit's status did not reach system_exit") &&
               expect(written_is("0 1 ", 4), "the exit left buffered bytes unwritten");
    });
    count_exit(7);
}

struct Scenario {
    const char* name;
    bool (*run)();
};

const Scenario scenarios[] = {
    {"printf_table", printf_table},
    {"items_at_the_buffer_end", items_at_the_buffer_end},
    {"lost_write_inside_printf", lost_write_inside_printf},
    {"printf_after_a_lost_flush", printf_after_a_lost_flush},
    {"unknown_conversion", unknown_conversion},
    {"fclose_flushes", fclose_flushes},
    {"exit_flushes", exit_flushes},
};

}  // namespace

int main()
{
    bool passed = true;
    for (const Scenario& scenario : scenarios)
        passed = fake::run_alone(scenario.name, scenario.run) && passed;
    return passed ? 0 : 1;
}
