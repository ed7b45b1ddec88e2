/*
 * Runs a command in a child process set up from a Launch and gathers the result in an Ending.
 * run() opens the streams and builds the exec arguments first, then forks; the child rearranges
 * descriptors, signals and limits before execve. The parent reads the exec report, polls for the
 * child's end and its piped output until the deadline, reaps the child, and then collects the
 * remaining output. Fd closes what was opened, and an Fd holding -1 stands for a stream that is
 * not there.
 */
#include "process.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// Reads errno, so call it before anything else can overwrite the failing call's error.
[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Owns one descriptor, kept above 2 so that it can never be mistaken for
// one of the child's standard streams while they are being arranged.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd)
    {
        if (fd < 0)
            fail("open");
        // F_DUPFD_CLOEXEC picks the lowest free number from 3 up and sets close-on-exec in the
        // same step. The original is closed whether or not this succeeds.
        fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 3);
        ::close(fd);
        if (fd_ < 0)
            fail("fcntl");
    }
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept
    {
        // After the swap the other object holds the old descriptor, and its destructor closes it.
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Fd() { close(); }
    int get() const { return fd_; }
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read, write;
};

Pipe make_pipe()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        fail("pipe2");
    return {Fd(fds[0]), Fd(fds[1])};
}

Fd temporary_file()
{
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/count-test-XXXXXX";
    Fd fd(mkostemp(path.data(), O_CLOEXEC));
    // The name goes at once, but the file lives until its last descriptor is closed, so nothing
    // has to be cleaned up later.
    unlink(path.c_str());
    return fd;
}

std::string read_all(int fd)
{
    std::string bytes;
    char chunk[4096];
    for (off_t at = 0;;) {
        // The child's copy of the descriptor shares its file offset with this one, so a plain read
        // would start where the child stopped writing. pread with its own offset starts at byte 0.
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
        // The descriptor must be non-blocking: EAGAIN is what ends the loop while a writer still
        // holds the pipe open.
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

std::string find_in_path(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return name;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0;;) {
        std::size_t end = dirs.find(':', start);
        // An empty entry means the current directory: with PATH "/a::/b", the name "x" is tried as
        // /a/x, ./x and /b/x. For the last entry end is npos, and substr stops at the end of the
        // string.
        std::string dir = dirs.substr(start, end - start);
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            return name;
        start = end + 1;
    }
}

// The result points into the strings, which must outlive it and stay unchanged until the exec. The
// null pointer ends the array, as execve requires.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (auto& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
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
    // The search uses this process's PATH, not the one in launch.env. It happens before the fork,
    // like the pointer arrays, because it allocates memory.
    const std::string program = find_in_path(argv[0]);
    std::vector<char*> argv_ptrs = pointers(argv);
    std::vector<char*> env_ptrs = pointers(env);

    Fd err = temporary_file();
    Fd in, out;
    Pipe out_pipe, in_pipe;
    switch (launch.out) {
    case Output::file: out = temporary_file(); break;
    case Output::full_device: out = Fd(open("/dev/full", O_WRONLY)); break;
    case Output::closed: break;
    case Output::pipe:
    case Output::pipe_without_reader:
        out_pipe = make_pipe();
        // Without a reader, the child's writes raise SIGPIPE, or fail with EPIPE if that signal is
        // ignored. Otherwise only the read end becomes non-blocking, for drain(); the child's end
        // still blocks.
        if (launch.out == Output::pipe_without_reader)
            out_pipe.read.close();
        else if (fcntl(out_pipe.read.get(), F_SETFL, O_NONBLOCK) != 0)
            fail("fcntl");
        break;
    }
    // For Output::closed the pipe was never made, so this is -1, which tells the child to close
    // the stream.
    const int child_out = launch.out == Output::file || launch.out == Output::full_device
                              ? out.get()
                              : out_pipe.write.get();
    switch (launch.in) {
    case Input::null_device: in = Fd(open("/dev/null", O_RDONLY)); break;
    case Input::closed: break;
    case Input::pipe_with_data:
        in_pipe = make_pipe();
        // The text is exactly 32 bytes and fits in an empty pipe, so this cannot block although
        // nobody reads yet. With the write end closed, a reader would get the text and then end of
        // file.
        if (write(in_pipe.write.get(), "input the program must not read\n", 32) != 32)
            fail("write");
        in_pipe.write.close();
        break;
    }
    const int child_in = launch.in == Input::null_device ? in.get() : in_pipe.read.get();

    // The child reports a failed exec through this pipe; a successful exec
    // closes it unwritten.
    Pipe exec_report = make_pipe();

    pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        if (child_in < 0)
            close(0);
        else
            dup2(child_in, 0);
        if (child_out < 0)
            close(1);
        else
            dup2(child_out, 1);
        // dup2 leaves close-on-exec off on the new descriptor, so the standard streams survive the
        // exec while their sources above 2 do not.
        dup2(err.get(), 2);
        struct sigaction action {};
        // An ignored signal stays ignored across exec, so each one is set explicitly rather than
        // inherited. The calls for SIGKILL and SIGSTOP fail, which changes nothing.
        for (int sig = 1; sig < NSIG; ++sig) {
            action.sa_handler = SIG_DFL;
            for (int ignored : launch.ignored_signals)
                if (ignored == sig)
                    action.sa_handler = SIG_IGN;
            sigaction(sig, &action, nullptr);
        }
        // The blocked-signal mask also survives exec, so it is emptied.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // Descriptors this process inherited must not reach the child either.
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        if (launch.file_size_limit) {
            const rlimit limit{*launch.file_size_limit, *launch.file_size_limit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execve(program.c_str(), argv_ptrs.data(), env_ptrs.data());
        const int error = errno;
        (void)!write(exec_report.write.get(), &error, sizeof error);
        // _exit skips the exit handlers and stream flushing that belong to the parent.
        _exit(127);
    }

    // The child holds its own copies; keep none of the write ends, or a
    // reader here would never see the end of the child's output.
    exec_report.write.close();
    out_pipe.write.close();
    // Waiting on a pidfd lets one poll cover both the child's end and its output.
    Fd child(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));

    int exec_error = 0;
    // Blocks until the exec succeeds, giving end of file, or fails, giving an errno value. The
    // time limit therefore starts after the exec.
    if (read(exec_report.read.get(), &exec_error, sizeof exec_error) == sizeof exec_error)
        ending.start_error = program + ": " + std::strerror(exec_error);

    const auto deadline = std::chrono::steady_clock::now() + launch.time_limit;
    bool reading = launch.out == Output::pipe;
    for (;;) {
        // Rebuilt on each pass, so revents is 0 after an interrupted poll and the loop simply goes
        // round with a fresh timeout.
        pollfd fds[2] = {{child.get(), POLLIN, 0}, {out_pipe.read.get(), POLLIN, 0}};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ending.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        if (poll(fds, reading ? 2 : 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            fail("poll");
        // Once drain() reports end of file the pipe is no longer polled; it would stay ready and
        // make the loop spin.
        if (reading && fds[1].revents != 0)
            reading = drain(out_pipe.read.get(), ending.out);
        if (fds[0].revents != 0)
            break;
    }

    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            fail("waitpid");
    // After a timeout the status would only show the harness's own SIGKILL, so it is not reported.
    if (!ending.timed_out) {
        if (WIFEXITED(status))
            ending.exit_status = WEXITSTATUS(status);
        if (WIFSIGNALED(status))
            ending.signal = WTERMSIG(status);
    }

    // Whatever the child wrote before it ended is already in the pipe; a
    // helper it left behind may hold the pipe open, so read only what is there.
    if (reading)
        drain(out_pipe.read.get(), ending.out);
    if (launch.out == Output::file)
        ending.out = read_all(out.get());
    ending.err = read_all(err.get());
    return ending;
}

std::string describe(const Ending& ending)
{
    // Tested first because a failed exec also leaves exit status 127.
    if (!ending.start_error.empty())
        return "could not start: " + ending.start_error;
    if (ending.timed_out)
        return "timed out and was killed";
    if (ending.signal)
        return std::string("ended by signal ") + sigabbrev_np(*ending.signal);
    if (ending.exit_status)
        return "exited with status " + std::to_string(*ending.exit_status);
    return "ended in an unknown way";
}
