// The fake system of fake-system.h, on this machine's C library. The
// runtime's stdio is linked into this program, so its printf, fflush and
// fclose are the ones that every call here would reach: this file reports
// with write(2) alone.
#include "fake-system.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "system.h"

namespace {

unsigned failing_write = 0;
unsigned write_calls = 0;
unsigned close_calls = 0;
std::string bytes_written;
bool (*exit_check)(int status) = nullptr;

void say(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t n = write(STDERR_FILENO, text.data() + at, text.size() - at);
        if (n <= 0)
            return;
        at += static_cast<std::size_t>(n);
    }
}

}  // namespace

bool system_write(const char* bytes, unsigned n)
{
    ++write_calls;
    if (write_calls == failing_write || close_calls != 0)
        return false;
    bytes_written.append(bytes, n);
    return true;
}

bool system_close()
{
    ++close_calls;
    return true;
}

void system_exit(int status)
{
    if (!exit_check)
        fake::report("system_exit was called, where the scenario expects no exit");
    _exit(exit_check && exit_check(status) ? 0 : 1);
}

void fake::fail_write(unsigned number)
{
    failing_write = number;
}

unsigned fake::writes()
{
    return write_calls;
}

const char* fake::written()
{
    return bytes_written.data();
}

unsigned fake::written_size()
{
    return static_cast<unsigned>(bytes_written.size());
}

unsigned fake::closes()
{
    return close_calls;
}

void fake::on_exit(bool (*check)(int status))
{
    exit_check = check;
}

void fake::report(const char* what)
{
    constexpr std::size_t shown = 200;
    say(std::string(what) + "\n  " + std::to_string(write_calls) + " writes, " + std::to_string(close_calls) +
        " closes; written, " + std::to_string(bytes_written.size()) + " bytes: \"" + bytes_written.substr(0, shown) +
        (bytes_written.size() > shown ? "\"...\n" : "\"\n"));
}

bool fake::run_alone(const char* name, bool (*scenario)())
{
    const pid_t child = fork();
    if (child < 0) {
        say(std::string(name) + ": cannot fork\n");
        return false;
    }
    if (child == 0) {
        count_open_output();  // as a start-up does before main
        _exit(scenario() ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) {
            say(std::string(name) + ": cannot wait for it\n");
            return false;
        }
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    say(std::string(name) + (passed ? ": passed\n" : ": FAILED\n"));
    return passed;
}

// A function of printf's kind itself, whose format the callers check.
extern "C" __attribute__((format(printf, 3, 4))) int reference_format(char* out, unsigned long size, const char* format,
                                                                      ...)
{
    va_list args;
    va_start(args, format);
    // va_start has begun args: clang-tidy 14, given several files, loses
    // track of it after the first.
    const int n = std::vsnprintf(out, size, format, args);  // NOLINT(clang-analyzer-valist.Uninitialized)
    va_end(args);
    return n;
}
