// Starts a program as a child process with every input it could see under
// the caller's control, and reports what it wrote and how it ended.
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

enum class Output {
    file,
    pipe,
    full_blocking_pipe,             // full when the program starts, then drained
    full_nonblocking_pipe,          // the same, non-blocking on the program's side
    full_socket_with_send_timeout,  // a blocking socket with a send timeout, full, drained only after the end
    full_device,
    closed,
    pipe_without_reader,
};
enum class Input { null_device, closed, pipe_with_data };

struct Launch {
    std::vector<std::string> argv{};  // argv[0] is looked up in PATH when it has no slash
    std::vector<std::string> env{};   // NAME=value, exactly the child's environment
    Output out = Output::file;
    std::string out_path{};  // for Output::file: made for the run and removed after it; unnamed when empty
    // When set, the first argument after argv[0]: this option followed by
    // the name that the kernel gives the child's standard output (a file's
    // path, pipe:[N] for a pipe), known only once that output is made; so
    // that strace can aim at the output alone (--trace-path=).
    std::string out_name_option{};
    Input in = Input::null_device;
    std::vector<int> ignored_signals{};  // every other signal is at its default
    std::optional<rlim_t> file_size_limit{};
    std::chrono::milliseconds time_limit{30'000};
};

struct Ending {
    bool timed_out = false;
    std::optional<int> exit_status;        // set when the child exited
    std::optional<int> signal;             // set when a signal ended it
    std::string start_error;               // set when the program could not be started
    std::string out;                       // bytes on standard output, when it was a file or pipe
    std::string err;                       // bytes on standard error
    std::chrono::microseconds ran_for{};   // from the start until it was reaped
    std::chrono::microseconds cpu_time{};  // user and system, its children's included
};

// Throws std::runtime_error, naming the cause, when the harness itself
// fails; the child is killed and reaped first.
Ending run(const Launch& launch);

std::string describe(const Ending& ending);
