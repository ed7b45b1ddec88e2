// Runs the program under each condition of three tables and checks the
// exact bytes it writes and how it ends: Inputs, what it is handed and must
// ignore; Outputs, where its output goes; Faults, faults injected into its
// writes, its wait for a full pipe and its close. Each case is a test named
// TABLE.CASE.
//
//   count_tests [gtest flags] [OPTION...] [EMULATOR...] PROGRAM
//   count_tests [gtest flags] [OPTION...] @COMMAND_FILE
//
// The rest of the arguments are the command that starts the program, given
// directly or in a file with one argument a line, so that the same table
// checks a native binary and one run through an emulator. Options:
//   --skip=CASE:REASON  a case that the emulator cannot carry, and why; it
//                       is reported as skipped with the reason
//   --gives-up-when-interrupted
//                       the program gives up on a write that a signal
//                       interrupted, as glibc and musl do
//   --gives-up-on-a-full-nonblocking-pipe
//                       the program gives up on a write that would block on
//                       a non-blocking descriptor, rather than wait
//   --strace=PATH       strace, which injects the faults of the Faults
//                       table; without it they are skipped
//   --options=FILE      more of these options, one a line

#include "process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string_view>

namespace {

const std::string all_numbers = "0 1 2 3 4 5 6 7 8 9 10 11 12 ";

std::vector<std::string> command;
std::map<std::string, std::string> cannot_carry;  // case name to reason
bool gives_up_when_interrupted = false;
bool gives_up_on_a_full_nonblocking_pipe = false;
std::string strace;

struct Outcome {
    int exit_status = 0;
    int signal = 0;                     // when set, the program must be ended by it
    std::string written = all_numbers;  // checked when standard output is readable
    // It waits for its reader asleep: its CPU time is a small part of the
    // time it ran, where a wait that spins would use all of it.
    bool waits_asleep = false;
};

struct Case {
    const char* name;
    Output out = Output::file;
    Input in = Input::null_device;
    std::vector<std::string> args{};
    bool inherit_env = true;
    std::vector<std::string> extra_env{};
    std::vector<int> ignored_signals{};
    std::optional<rlim_t> file_size_limit{};
    const char* inject = nullptr;   // a fault for strace to inject: its -e inject= rule
    const char* assumes = nullptr;  // what of the program the case takes for granted, told where it fails

    Outcome expected{};
    // What a build that gives up on the case's passing fault does instead.
    const Outcome* if_giving_up_when_interrupted = nullptr;
    const Outcome* if_giving_up_on_a_full_nonblocking_pipe = nullptr;
    // Why such a build cannot carry the case at all, where it cannot.
    const char* skipped_if_giving_up_on_a_full_nonblocking_pipe = nullptr;
};

std::vector<std::string> repeated(std::size_t n, const std::string& s)
{
    return std::vector<std::string>(n, s);
}

std::vector<std::string> large_environment()
{
    std::vector<std::string> env;
    env.reserve(1000);
    for (int i = 0; i < 1000; ++i)
        env.push_back("COUNT_TEST_" + std::to_string(i) + "=" + std::string(1000, 'v'));
    return env;
}

const Outcome nothing_written{.exit_status = 1, .written = ""};
const char* const one_write =
    "this case takes the 29 bytes to go in one write: a runtime's stream buffers at least that much "
    "(buffer_size in runtime/stdio.cpp)";
const char* const no_wait = "it gives up on a full non-blocking pipe rather than wait, so it has no wait to fault";

// What the program is handed and must ignore: arguments, environment and
// standard input. Only a runner (an emulator, a C library's start-up)
// reads them, so a platform runs this table where one does.
const Case inputs[] = {
    {.name = "stdin_closed", .in = Input::closed},
    {.name = "stdin_pipe_with_data", .out = Output::pipe, .in = Input::pipe_with_data},
    {.name = "odd_args",
     .args = {"--help", "--version", "-n", "-", "--", "%s%s%s%n", "%d", "%", "", "\xff\xfe", "\xc3(", " "}},
    {.name = "many_args", .args = repeated(10'000, "12")},
    {.name = "env_cleared", .inherit_env = false},
    {.name = "env_large", .extra_env = large_environment()},
    {.name = "env_locale_and_posix",
     .extra_env = {"LC_ALL=de_DE.UTF-8", "LANG=ar_EG.UTF-8", "POSIXLY_CORRECT=1", "COLUMNS=1"}},
};

// Where the output goes, and what becomes of it there.
const Case outputs[] = {
    {.name = "file"},
    {.name = "pipe", .out = Output::pipe},
    // A parent that drains the pipe slowly: the write waits for room.
    {.name = "full_blocking_pipe", .out = Output::full_blocking_pipe},
    // The same, with a pipe that the parent made non-blocking (node, some
    // terminals and build tools do).
    {.name = "full_nonblocking_pipe",
     .out = Output::full_nonblocking_pipe,
     .expected = {.waits_asleep = true},
     .if_giving_up_on_a_full_nonblocking_pipe = &nothing_written},
    // A parent that bounded the wait with a send timeout: once it has run
    // out, the output is lost.
    {.name = "full_socket_send_timeout", .out = Output::full_socket_with_send_timeout, .expected = nothing_written},
    {.name = "full_device", .out = Output::full_device, .expected = {.exit_status = 1}},
    {.name = "stdout_closed", .out = Output::closed, .expected = {.exit_status = 1}},
    {.name = "reader_gone", .out = Output::pipe_without_reader, .expected = {.signal = SIGPIPE}},
    {.name = "reader_gone_sigpipe_ignored",
     .out = Output::pipe_without_reader,
     .ignored_signals = {SIGPIPE},
     .expected = {.exit_status = 1}},
    // The first write is cut short and the next one fails: the bytes that
    // fit stay in order, and the loss still shows in the status.
    {.name = "file_size_limit",
     .ignored_signals = {SIGXFSZ},
     .file_size_limit = 10,
     .expected = {.exit_status = 1, .written = all_numbers.substr(0, 10)}},
    // Room for all but the last byte: a loss of one byte shows too.
    {.name = "file_size_limit_one_byte_short",
     .ignored_signals = {SIGXFSZ},
     .file_size_limit = 28,
     .expected = {.exit_status = 1, .written = all_numbers.substr(0, 28)}},
};

// Faults injected into the program's system calls on its standard output.
// A passing fault must cost nothing; a lasting one must show in the status.
const Case faults[] = {
    {.name = "write_interrupted_once",
     .inject = "write:error=EINTR:when=1",
     .if_giving_up_when_interrupted = &nothing_written},
    // On a blocking descriptor a write fails this way only once a send
    // timeout that the parent set has run out: the output is lost.
    {.name = "write_would_block_once", .inject = "write:error=EAGAIN:when=1", .expected = nothing_written},
    // strace answers the first write itself, so the bytes it says were
    // taken never arrive: 10 of them, and then all but the last.
    {.name = "write_short_once",
     .inject = "write:retval=10:when=1",
     .assumes = one_write,
     .expected = {.written = all_numbers.substr(10)}},
    {.name = "write_short_by_one_byte",
     .inject = "write:retval=28:when=1",
     .assumes = one_write,
     .expected = {.written = all_numbers.substr(28)}},
    // A device that takes nothing, and never will: the output is lost,
    // however often the write is tried again.
    {.name = "write_takes_nothing", .inject = "write:retval=0", .expected = nothing_written},
    {.name = "write_io_error", .inject = "write:error=EIO", .expected = nothing_written},
    {.name = "write_no_space", .inject = "write:error=ENOSPC", .expected = nothing_written},
    {.name = "write_over_quota", .inject = "write:error=EDQUOT", .expected = nothing_written},
    {.name = "write_broken_pipe_sigpipe_ignored",
     .ignored_signals = {SIGPIPE},
     .inject = "write:error=EPIPE",
     .expected = nothing_written},
    // Some file systems (NFS, quotas) report a lost write only at the close.
    {.name = "close_io_error", .inject = "close:error=EIO", .expected = {.exit_status = 1}},
    {.name = "close_interrupted", .inject = "close:error=EINTR"},
    // A write that would block on a non-blocking pipe, then a fault in what
    // follows: reading the descriptor's flags, the wait for room. The calls
    // are named as a 32-bit machine's strace sees them too (riscv32 has only
    // fcntl64 and ppoll_time64); under qemu-user it sees this machine's.
    // A signal interrupts the wait: it waits again, and delivers.
    {.name = "ppoll_interrupted_once",
     .out = Output::full_nonblocking_pipe,
     .inject = "ppoll,ppoll_time64:error=EINTR:when=1",
     .expected = {.waits_asleep = true},
     .skipped_if_giving_up_on_a_full_nonblocking_pipe = no_wait},
    // A wait that cannot be made is no sign of room: the output is lost.
    {.name = "ppoll_failing",
     .out = Output::full_nonblocking_pipe,
     .inject = "ppoll,ppoll_time64:error=ENOMEM",
     .expected = nothing_written,
     .skipped_if_giving_up_on_a_full_nonblocking_pipe = no_wait},
    // Flags that cannot be read tell nothing of blocking: the output is lost.
    {.name = "fcntl_failing",
     .out = Output::full_nonblocking_pipe,
     .inject = "fcntl,fcntl64:error=EBADF",
     .expected = nothing_written,
     .skipped_if_giving_up_on_a_full_nonblocking_pipe = no_wait},
};

// Every test must leave no child of the harness behind, running or not.
class Harnessed : public testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child was left behind";
        EXPECT_EQ(errno, ECHILD);
    }
};

// One case of a table, a test of its own.
class Run : public Harnessed {
public:
    explicit Run(const Case& case_to_run) : c(case_to_run) {}
    void TestBody() override;

private:
    const Case& c;
};

// The launch of one case: the program with the case's arguments and
// environment, under strace where the case injects a fault.
Launch launch_for(const Case& c)
{
    Launch launch{.out = c.out, .in = c.in, .ignored_signals = c.ignored_signals, .file_size_limit = c.file_size_limit};
    if (c.inject) {
        // The fault is aimed at the output alone, by the name the kernel
        // gives it (a file's path, a pipe's pipe:[N]), in every thread: a
        // system emulator writes from a thread of its own, and an emulator
        // makes calls of its own on other descriptors. LeakSanitizer cannot
        // work under ptrace, as strace uses it.
        if (c.out == Output::file)
            launch.out_path = testing::TempDir() + "count-" + std::to_string(getpid()) + "-" + c.name;
        launch.out_name_option = "--trace-path=";
        launch.argv = {strace,
                       "-f",
                       "-qq",
                       "--output=/dev/null",
                       "--env=ASAN_OPTIONS=detect_leaks=0",
                       std::string("--inject=") + c.inject};
    }
    launch.argv.insert(launch.argv.end(), command.begin(), command.end());
    launch.argv.insert(launch.argv.end(), c.args.begin(), c.args.end());
    if (c.inherit_env)
        for (char** e = environ; *e; ++e)
            launch.env.emplace_back(*e);
    launch.env.insert(launch.env.end(), c.extra_env.begin(), c.extra_env.end());
    return launch;
}

// How the program must end, in describe()'s words.
std::string describe(const Outcome& outcome)
{
    if (outcome.signal != 0)
        return std::string("ended by signal ") + sigabbrev_np(outcome.signal);
    return "exited with status " + std::to_string(outcome.exit_status);
}

// What the case expects of this build.
const Outcome& expected_of(const Case& c)
{
    if (gives_up_when_interrupted && c.if_giving_up_when_interrupted)
        return *c.if_giving_up_when_interrupted;
    if (gives_up_on_a_full_nonblocking_pipe && c.if_giving_up_on_a_full_nonblocking_pipe)
        return *c.if_giving_up_on_a_full_nonblocking_pipe;
    return c.expected;
}

// Checks how the program ended and what it wrote, against what the case
// expects of this build.
void expect_outcome(const Case& c, const Ending& ending)
{
    const Outcome& expected = expected_of(c);
    EXPECT_EQ(describe(ending), describe(expected));
    const bool readable =
        c.out != Output::full_device && c.out != Output::closed && c.out != Output::pipe_without_reader;
    if (readable) {
        EXPECT_EQ(ending.out, expected.written);
    }
    EXPECT_EQ(ending.err, "");
    if (expected.waits_asleep) {
        using std::chrono::milliseconds, std::chrono::duration_cast;
        EXPECT_LT(ending.cpu_time * 4, ending.ran_for)
            << "it used " << duration_cast<milliseconds>(ending.cpu_time).count() << " ms of CPU time in "
            << duration_cast<milliseconds>(ending.ran_for).count() << " ms";
    }
}

// Why a closed standard output cannot be made here, or "": some environments
// open a file in every program before it runs, which lands on a closed
// descriptor 1 (libfaketime, preloaded by reprotest, does). A shell started
// with the same environment and descriptor 1 closed tells.
std::string stdout_taken_before_start()
{
    Launch probe{.argv = {"sh", "-c", "test -e /proc/self/fd/1"}, .out = Output::closed};
    for (char** e = environ; *e; ++e)
        probe.env.emplace_back(*e);
    if (run(probe).exit_status != 0)
        return "";
    const char* preload = std::getenv("LD_PRELOAD");
    return std::string("this environment opens a file on a closed descriptor 1 before a program runs") +
           (preload ? std::string(" (LD_PRELOAD=") + preload + ")" : "");
}

void Run::TestBody()
{
    if (const auto skip = cannot_carry.find(c.name); skip != cannot_carry.end())
        GTEST_SKIP() << skip->second;
    if (c.out == Output::closed) {
        static const std::string taken = stdout_taken_before_start();
        if (!taken.empty())
            GTEST_SKIP() << taken;
    }
    if (c.inject && strace.empty())
        GTEST_SKIP() << "install the Debian package strace";
    if (gives_up_on_a_full_nonblocking_pipe && c.skipped_if_giving_up_on_a_full_nonblocking_pipe)
        GTEST_SKIP() << c.skipped_if_giving_up_on_a_full_nonblocking_pipe;

    std::optional<testing::ScopedTrace> assumption;
    if (c.assumes)
        assumption.emplace(__FILE__, __LINE__, c.assumes);
    const Ending ending = run(launch_for(c));

    ASSERT_EQ(ending.start_error, "");
    ASSERT_FALSE(ending.timed_out) << describe(ending);
    expect_outcome(c, ending);
}

// Each case a test named TABLE.CASE (Outputs.file, say), so that a platform
// runs the tables it names by a filter.
template <std::size_t n>
void register_table(const char* table, const Case (&cases)[n])
{
    for (const Case& c : cases)
        testing::RegisterTest(table, c.name, nullptr, nullptr, __FILE__, __LINE__,
                              [&c]() -> Harnessed* { return new Run(c); });
}

// The harness itself: a child that overstays is killed and reaped, so no
// case can hang the suite.
TEST_F(Harnessed, KillsAChildThatOverstays)
{
    const Ending ending = run({.argv = {"sleep", "30"}, .time_limit = std::chrono::milliseconds(100)});
    EXPECT_TRUE(ending.timed_out);
}

// A descriptor the harness itself inherited, without close-on-exec, must
// not reach the program.
TEST_F(Harnessed, PassesOnlyTheStandardStreams)
{
    const int inherited = open("/dev/null", O_RDONLY);
    ASSERT_GE(inherited, 3);
    const std::string path = "/proc/self/fd/" + std::to_string(inherited);
    const Ending ending = run({.argv = {"sh", "-c", "test ! -e " + path}});
    close(inherited);
    EXPECT_EQ(ending.exit_status, 0) << path << " reached the child";
}

// The lines of the file, or nothing where it cannot be read.
std::optional<std::vector<std::string>> lines_of(const std::string& path)
{
    std::ifstream file(path);
    if (!file) {
        std::cerr << "cannot read " << path << '\n';
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// Takes one argument of the harness's own: an option, or a part of the
// command; false where it names a file that cannot be read.
bool take(const std::string& arg)
{
    constexpr std::string_view skip_option = "--skip=";
    constexpr std::string_view strace_option = "--strace=";
    constexpr std::string_view options_option = "--options=";
    if (arg.starts_with(skip_option)) {
        const std::size_t colon = arg.find(':');
        const std::string name = arg.substr(skip_option.size(), colon - skip_option.size());
        cannot_carry[name] = colon == std::string::npos ? "" : arg.substr(colon + 1);
    } else if (arg == "--gives-up-when-interrupted") {
        gives_up_when_interrupted = true;
    } else if (arg == "--gives-up-on-a-full-nonblocking-pipe") {
        gives_up_on_a_full_nonblocking_pipe = true;
    } else if (arg.starts_with(strace_option)) {
        strace = arg.substr(strace_option.size());
    } else if (arg.starts_with(options_option)) {
        const auto options = lines_of(arg.substr(options_option.size()));
        return options && std::all_of(options->begin(), options->end(), take);
    } else if (arg.starts_with('@')) {
        const auto lines = lines_of(arg.substr(1));
        if (!lines)
            return false;
        command.insert(command.end(), lines->begin(), lines->end());
    } else {
        command.push_back(arg);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    register_table("Inputs", inputs);
    register_table("Outputs", outputs);
    register_table("Faults", faults);
    for (int i = 1; i < argc; ++i)
        if (!take(argv[i]))
            return 2;
    return RUN_ALL_TESTS();
}
