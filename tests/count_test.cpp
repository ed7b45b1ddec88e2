// Runs the program under each condition in the table and checks the exact
// bytes it writes and how it ends.
//
//   count_tests [gtest flags] [--skip=CASE:REASON...] [EMULATOR...] PROGRAM
//   count_tests [gtest flags] [--skip=CASE:REASON...] @COMMAND_FILE
//
// The rest of the arguments are the command that starts the program, given
// directly or in a file with one argument a line, so that the same table
// checks a native binary and one run through an emulator. --skip names a
// case that the emulator cannot carry, and why; that case is reported as
// skipped with the reason.

#include "process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <ostream>

extern char** environ;

namespace {

const std::string all_numbers = "0 1 2 3 4 5 6 7 8 9 10 11 12 ";

std::vector<std::string> command;
std::map<std::string, std::string> cannot_carry;  // case name to reason

struct Case {
    const char* name;
    Output out = Output::file;
    Input in = Input::null_device;
    std::vector<std::string> args{};
    bool inherit_env = true;
    std::vector<std::string> extra_env{};
    std::vector<int> ignored_signals{};
    std::optional<rlim_t> file_size_limit{};

    int exit_status = 0;
    int signal = 0;  // when set, the program must be ended by it
    std::string written = all_numbers;  // checked when standard output is readable
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> repeated(std::size_t n, const std::string& s)
{
    return std::vector<std::string>(n, s);
}

std::vector<std::string> large_environment()
{
    std::vector<std::string> env;
    for (int i = 0; i < 1000; ++i)
        env.push_back("COUNT_TEST_" + std::to_string(i) + "=" + std::string(1000, 'v'));
    return env;
}

const Case cases[] = {
    {.name = "file"},
    {.name = "pipe", .out = Output::pipe},
    {.name = "stdin_closed", .in = Input::closed},
    {.name = "stdin_pipe_with_data", .out = Output::pipe, .in = Input::pipe_with_data},
    {.name = "option_like_args", .args = {"--help", "--version", "-n", "-", "--"}},
    {.name = "format_directive_args", .args = {"%s%s%s%n", "%d", "%"}},
    {.name = "empty_and_non_utf8_args", .args = {"", "\xff\xfe", "\xc3(", " "}},
    {.name = "many_args", .args = repeated(10'000, "12")},
    {.name = "env_cleared", .inherit_env = false},
    {.name = "env_large", .extra_env = large_environment()},
    {.name = "env_locale_and_posix",
     .extra_env = {"LC_ALL=de_DE.UTF-8", "LANG=ar_EG.UTF-8", "POSIXLY_CORRECT=1", "COLUMNS=1"}},
    {.name = "full_device", .out = Output::full_device, .exit_status = 1},
    {.name = "stdout_closed", .out = Output::closed, .exit_status = 1},
    {.name = "reader_gone", .out = Output::pipe_without_reader, .signal = SIGPIPE},
    {.name = "reader_gone_sigpipe_ignored",
     .out = Output::pipe_without_reader,
     .ignored_signals = {SIGPIPE},
     .exit_status = 1},
    // The first write is cut short and the next one fails: the bytes that
    // fit stay in order, and the loss still shows in the status.
    {.name = "file_size_limit",
     .ignored_signals = {SIGXFSZ},
     .file_size_limit = 10,
     .exit_status = 1,
     .written = all_numbers.substr(0, 10)},
};

class Table : public testing::TestWithParam<Case> {};

TEST_P(Table, Run)
{
    const Case& c = GetParam();
    if (const auto skip = cannot_carry.find(c.name); skip != cannot_carry.end())
        GTEST_SKIP() << skip->second;
    Launch launch{.out = c.out, .in = c.in, .ignored_signals = c.ignored_signals,
                  .file_size_limit = c.file_size_limit};
    launch.argv = command;
    launch.argv.insert(launch.argv.end(), c.args.begin(), c.args.end());
    if (c.inherit_env)
        for (char** e = environ; *e; ++e)
            launch.env.emplace_back(*e);
    launch.env.insert(launch.env.end(), c.extra_env.begin(), c.extra_env.end());

    const Ending ending = run(launch);

    ASSERT_EQ(ending.start_error, "");
    ASSERT_FALSE(ending.timed_out) << describe(ending);
    if (c.signal != 0) {
        EXPECT_EQ(ending.signal, c.signal) << describe(ending);
    } else {
        EXPECT_EQ(ending.exit_status, c.exit_status) << describe(ending);
    }
    if (c.out == Output::file || c.out == Output::pipe) {
        EXPECT_EQ(ending.out, c.written);
    }
    EXPECT_EQ(ending.err, "");
}

INSTANTIATE_TEST_SUITE_P(Count, Table, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& test) { return test.param.name; });

// The harness itself: a child that overstays is killed and reported, so no
// case can hang the suite.
TEST(Harness, KillsAChildThatOverstays)
{
    const Ending ending = run({.argv = {"sleep", "30"}, .time_limit = std::chrono::milliseconds(100)});
    EXPECT_TRUE(ending.timed_out);
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--skip=", 0) == 0) {
            const std::size_t colon = arg.find(':');
            cannot_carry[arg.substr(7, colon - 7)] = colon == std::string::npos ? "" : arg.substr(colon + 1);
        } else if (arg.rfind('@', 0) == 0) {
            std::ifstream file(arg.substr(1));
            if (!file) {
                std::cerr << "cannot read " << arg.substr(1) << '\n';
                return 2;
            }
            for (std::string line; std::getline(file, line);)
                command.push_back(line);
        } else {
            command.push_back(arg);
        }
    }
    return RUN_ALL_TESTS();
}
