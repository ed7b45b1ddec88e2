#include "process.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const std::string& what, int error = errno)
{
    throw std::runtime_error(what + ": " + std::strerror(error));
}

// Owns one descriptor, kept above 2 so that it can never be mistaken for
// one of the child's standard streams while they are being arranged.
class Fd {
public:
    Fd() = default;
    // Takes fd, the result of the call named by what.
    Fd(int fd, const char* what)
    {
        if (fd < 0)
            fail(what);
        fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 3);
        const int error = errno;
        ::close(fd);
        if (fd_ < 0)
            fail("fcntl", error);
    }
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Fd() { close(); }
    [[nodiscard]] int get() const { return fd_; }
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// Kills and reaps the child unless it has been reaped, so that nothing
// that fails between the fork and the end of the wait leaves it behind.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { kill_and_reap(); }

    // The child's wait status once it has ended, and the CPU time it used;
    // empty while it runs.
    std::optional<int> reap_if_ended(std::chrono::microseconds& cpu_time)
    {
        int status = 0;
        rusage usage{};
        const pid_t reaped = wait4(pid_, &status, WNOHANG, &usage);
        if (reaped < 0 && errno != EINTR)
            fail("wait4");
        if (reaped != pid_)
            return std::nullopt;
        pid_ = -1;
        using std::chrono::seconds, std::chrono::microseconds;
        for (const timeval& t : {usage.ru_utime, usage.ru_stime})
            cpu_time += seconds(t.tv_sec) + microseconds(t.tv_usec);
        return status;
    }

    void kill_and_reap()
    {
        if (pid_ < 0)
            return;
        kill(pid_, SIGKILL);
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

private:
    pid_t pid_;
};

struct Pipe {
    Fd read, write;
};

Pipe make_pipe()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        fail("pipe2");
    return {.read = Fd(fds[0], "pipe2"), .write = Fd(fds[1], "pipe2")};
}

Fd temporary_file()
{
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/count-test-XXXXXX";
    Fd fd(mkostemp(path.data(), O_CLOEXEC), "mkostemp");
    unlink(path.c_str());
    return fd;
}

// Removes the named output file however the run ends.
struct Removed {
    std::string path;
    ~Removed()
    {
        if (!path.empty())
            unlink(path.c_str());
    }
};

std::string read_all(int fd)
{
    std::string bytes;
    char chunk[4096];
    for (off_t at = 0;;) {
        ssize_t n = pread(fd, chunk, sizeof chunk, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail("pread");
        if (n == 0)
            return bytes;
        bytes.append(chunk, static_cast<std::size_t>(n));
        at += n;
    }
}

// Reads what the pipe holds now; false once the last writer is gone.
bool drain(int fd, std::string& bytes)
{
    char chunk[4096];
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n > 0)
            bytes.append(chunk, static_cast<std::size_t>(n));
        else if (n == 0)
            return false;
        else if (errno == EAGAIN)
            return true;
        else if (errno != EINTR)
            fail("read");
    }
}

// Writes into a non-blocking pipe or socket until it is full; returns what
// it wrote.
std::string fill(int fd)
{
    const std::string chunk(4096, 'x');
    std::string written;
    for (;;) {
        const ssize_t n = write(fd, chunk.data(), chunk.size());
        if (n > 0)
            written.append(chunk, 0, static_cast<std::size_t>(n));
        else if (errno == EAGAIN)
            return written;
        else if (errno != EINTR)
            fail("write");
    }
}

std::string find_in_path(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return name;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0;;) {
        std::size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end - start);
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            return name;
        start = end + 1;
    }
}

// The highest descriptor open in this process: none above it can reach a
// child.
int highest_descriptor()
{
    int highest = 2;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error))
        highest = std::max(highest, std::stoi(entry.path().filename()));
    return error ? static_cast<int>(sysconf(_SC_OPEN_MAX)) - 1 : highest;
}

std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    result.reserve(strings.size() + 1);
    for (auto& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// The child's standard streams, as the harness arranged them, and the
// harness's own ends of them.
struct Streams {
    Fd in, out, err;
    Pipe out_pipe, in_pipe;
    Removed named_output;
    std::string prefilled;  // what the harness put into a full pipe or socket first

    [[nodiscard]] int child_in() const { return in.get() >= 0 ? in.get() : in_pipe.read.get(); }
    [[nodiscard]] int child_out() const { return out.get() >= 0 ? out.get() : out_pipe.write.get(); }
};

void set_nonblocking(const Fd& fd, bool on)
{
    if (fcntl(fd.get(), F_SETFL, on ? O_NONBLOCK : 0) != 0)
        fail("fcntl");
}

// A pipe, full when the program starts where asked, or with its reader gone.
Pipe output_pipe(Output out, std::string& prefilled)
{
    Pipe pipe = make_pipe();
    if (out == Output::pipe_without_reader) {
        pipe.read.close();
        return pipe;
    }
    set_nonblocking(pipe.read, true);
    if (out == Output::full_blocking_pipe || out == Output::full_nonblocking_pipe) {
        set_nonblocking(pipe.write, true);
        prefilled = fill(pipe.write.get());
        set_nonblocking(pipe.write, out == Output::full_nonblocking_pipe);
    }
    return pipe;
}

// A socket with a send timeout, full when the program starts: filled while
// non-blocking, then handed over blocking.
Pipe full_socket(std::string& prefilled)
{
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        fail("socketpair");
    Pipe socket{.read = Fd(fds[0], "socketpair"), .write = Fd(fds[1], "socketpair")};
    const timeval timeout{.tv_sec = 0, .tv_usec = 200'000};
    if (setsockopt(socket.write.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) != 0)
        fail("setsockopt");
    set_nonblocking(socket.read, true);
    set_nonblocking(socket.write, true);
    prefilled = fill(socket.write.get());
    set_nonblocking(socket.write, false);
    return socket;
}

void arrange_output(const Launch& launch, Streams& streams)
{
    switch (launch.out) {
    case Output::file:
        if (launch.out_path.empty()) {
            streams.out = temporary_file();
        } else {
            streams.out = Fd(open(launch.out_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600), "open");
            streams.named_output.path = launch.out_path;
        }
        break;
    case Output::full_device: streams.out = Fd(open("/dev/full", O_WRONLY), "open"); break;
    case Output::closed: break;
    case Output::pipe:
    case Output::full_blocking_pipe:
    case Output::full_nonblocking_pipe:
    case Output::pipe_without_reader: streams.out_pipe = output_pipe(launch.out, streams.prefilled); break;
    case Output::full_socket_with_send_timeout: streams.out_pipe = full_socket(streams.prefilled); break;
    }
}

void arrange_input(Input in, Streams& streams)
{
    switch (in) {
    case Input::null_device: streams.in = Fd(open("/dev/null", O_RDONLY), "open"); break;
    case Input::closed: break;
    case Input::pipe_with_data:
        streams.in_pipe = make_pipe();
        if (write(streams.in_pipe.write.get(), "input the program must not read\n", 32) != 32)
            fail("write");
        streams.in_pipe.write.close();
        break;
    }
}

// The name that the kernel gives a descriptor, as a tracer of the child sees
// it: a file's path, or pipe:[N].
std::string kernel_name_of(int fd)
{
    std::error_code error;
    const auto name = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    if (error)
        fail("readlink /proc/self/fd", error.value());
    return name.string();
}

// What the child needs to exec, made before the fork, since the child may
// only make async-signal-safe calls.
struct Exec {
    std::string program;
    std::vector<char*> argv, env;
    int inheritable;  // the highest descriptor that the child could inherit
    int report;       // where a failed exec writes its errno
};

void put_on(int fd, int standard)
{
    if (fd < 0)
        close(standard);
    else
        dup2(fd, standard);
}

// The child's side, from the fork to the exec.
[[noreturn]] void become_program(const Launch& launch, const Streams& streams, const Exec& exec)
{
    put_on(streams.child_in(), 0);
    put_on(streams.child_out(), 1);
    put_on(streams.err.get(), 2);
    struct sigaction action = {};
    for (int sig = 1; sig < NSIG; ++sig) {
        const auto& ignored = launch.ignored_signals;
        action.sa_handler = std::ranges::find(ignored, sig) != ignored.end() ? SIG_IGN : SIG_DFL;
        sigaction(sig, &action, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Descriptors this process inherited must not reach the child either;
    // kernels before 5.11 need them marked one by one.
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
        for (int fd = 3; fd <= exec.inheritable; ++fd)
            fcntl(fd, F_SETFD, FD_CLOEXEC);
    if (launch.file_size_limit) {
        const rlimit limit{.rlim_cur = *launch.file_size_limit, .rlim_max = *launch.file_size_limit};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    execve(exec.program.c_str(), exec.argv.data(), exec.env.data());
    const int error = errno;
    (void)!write(exec.report, &error, sizeof error);
    _exit(127);
}

// Waits for the child to end, or kills it at the time limit, reading its
// output from a pipe meanwhile, so that the pipe never stays full; returns
// its wait status, none when it timed out.
std::optional<int> wait_for(Child& child, pid_t pid, const Launch& launch, const Streams& streams, Ending& ending)
{
    // A pidfd lets one poll wait for both the child's end and its output.
    // Kernels before 5.3, and some sandboxes, have none.
    const long pidfd = syscall(SYS_pidfd_open, pid, 0);
    const Fd child_ended = pidfd >= 0 ? Fd(static_cast<int>(pidfd), "pidfd_open") : Fd();

    using std::chrono::milliseconds;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + launch.time_limit;
    // A full pipe's reader holds back for long enough that even a program
    // started by a slow emulator finds the pipe full, unless it ends first.
    const bool full = launch.out == Output::full_blocking_pipe || launch.out == Output::full_nonblocking_pipe;
    const auto drain_from = start + milliseconds(full ? 2'000 : 0);
    bool reading = launch.out == Output::pipe || full;
    const int reader = streams.out_pipe.read.get();
    for (;;) {
        if (const auto status = child.reap_if_ended(ending.cpu_time)) {
            ending.ran_for =
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
            return status;
        }
        const auto now = std::chrono::steady_clock::now();
        auto left = std::chrono::duration_cast<milliseconds>(deadline - now);
        if (left.count() <= 0) {
            ending.timed_out = true;
            child.kill_and_reap();
            return std::nullopt;
        }
        const bool draining = reading && now >= drain_from;
        if (reading && !draining)
            left = std::min(left, std::chrono::duration_cast<milliseconds>(drain_from - now) + milliseconds(1));
        // Without a pidfd nothing here wakes when the child ends, so look
        // again every few milliseconds.
        if (child_ended.get() < 0)
            left = std::min(left, milliseconds(5));
        pollfd fds[2] = {{.fd = child_ended.get(), .events = POLLIN, .revents = 0},
                         {.fd = draining ? reader : -1, .events = POLLIN, .revents = 0}};
        if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            fail("poll");
        if (fds[1].revents != 0)
            reading = drain(reader, ending.out);
    }
}

// What the child wrote: the rest of a pipe's or socket's bytes, without
// what the harness filled it with, or the whole file.
void collect_output(const Launch& launch, const Streams& streams, Ending& ending)
{
    // Whatever the child wrote before it ended is already in the pipe; a
    // helper it left behind may hold the pipe open, so read only what is
    // there.
    if (streams.out_pipe.read.get() >= 0)
        drain(streams.out_pipe.read.get(), ending.out);
    if (ending.out.compare(0, streams.prefilled.size(), streams.prefilled) == 0)
        ending.out.erase(0, streams.prefilled.size());
    if (launch.out == Output::file)
        ending.out = read_all(streams.out.get());
}

}  // namespace

Ending run(const Launch& launch)
{
    Ending ending;
    if (launch.argv.empty()) {
        ending.start_error = "no command given";
        return ending;
    }
    std::vector<std::string> argv = launch.argv;
    std::vector<std::string> env = launch.env;

    Streams streams;
    streams.err = temporary_file();
    arrange_output(launch, streams);
    arrange_input(launch.in, streams);
    if (!launch.out_name_option.empty())
        argv.insert(argv.begin() + 1, launch.out_name_option + kernel_name_of(streams.child_out()));

    // The child reports a failed exec through this pipe; a successful exec
    // closes it unwritten.
    Pipe exec_report = make_pipe();
    const Exec exec{.program = find_in_path(argv[0]),
                    .argv = pointers(argv),
                    .env = pointers(env),
                    .inheritable = highest_descriptor(),
                    .report = exec_report.write.get()};
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0)
        become_program(launch, streams, exec);
    Child child(pid);

    // The child holds its own copies; keep none of the write ends, or a
    // reader here would never see the end of the child's output.
    exec_report.write.close();
    streams.out_pipe.write.close();
    int exec_error = 0;
    if (read(exec_report.read.get(), &exec_error, sizeof exec_error) == sizeof exec_error)
        ending.start_error = exec.program + ": " + std::strerror(exec_error);

    if (const auto status = wait_for(child, pid, launch, streams, ending)) {
        if (WIFEXITED(*status))
            ending.exit_status = WEXITSTATUS(*status);
        else
            ending.signal = WTERMSIG(*status);
    }
    collect_output(launch, streams, ending);
    ending.err = read_all(streams.err.get());
    return ending;
}

std::string describe(const Ending& ending)
{
    if (!ending.start_error.empty())
        return "could not start: " + ending.start_error;
    if (ending.timed_out)
        return "timed out and was killed";
    if (ending.signal)
        return std::string("ended by signal ") + sigabbrev_np(*ending.signal);
    // Without WUNTRACED, a child that was reaped either exited or was
    // ended by a signal; value() throws should it be neither.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    return "exited with status " + std::to_string(ending.exit_status.value());
}
