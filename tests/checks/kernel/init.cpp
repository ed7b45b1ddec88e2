// The init of the initramfs that boots Debian's kernel for one CPU under
// qemu-system: it runs /count in each way of its table, as only a real
// kernel answers (qemu-user has no seccomp, and runs a program on this
// machine's page size and its own way of waiting), prints one line a case
// on the console,
//
//   count-kernel: CASE ok
//   count-kernel: CASE FAIL what happened
//
// then "count-kernel: done: N cases, M ok", and powers the machine off.
// Its last argument, after the kernel command line's "--", is the signal
// that a refused exit must end with (SIGTRAP, say); COUNT_AUDIT_ARCH, set
// when it is compiled, is the CPU's AUDIT_ARCH_... for the seccomp filter.
//
// Built static on glibc with Debian's cross compiler for the CPU, so that
// the numbers of system calls are the CPU's own.

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#ifndef COUNT_AUDIT_ARCH
#error "COUNT_AUDIT_ARCH must name the CPU's AUDIT_ARCH_... constant"
#endif

namespace {

const std::string all_numbers = "0 1 2 3 4 5 6 7 8 9 10 11 12 ";
const char* const program = "/count";
const char* const output_file = "/output";

enum class Output { file, full_device, closed, pipe_without_reader, full_nonblocking_pipe };

// What to look at while the program waits for its reader.
enum class Watch {
    nothing,
    // It sleeps in ppoll, using next to no CPU time, rather than spinning.
    asleep_in_ppoll,
    // No mapping of it is both writable and executable, its stack included.
    no_writable_code,
};

struct Case {
    const char* name;
    Output out = Output::file;
    bool sigpipe_ignored = false;
    // A seccomp filter, set up before the exec, answers exit_group with EPERM.
    bool exit_refused = false;
    // "exited with status N", or "ended by signal NAME", as ending() says;
    // nullptr for the signal of the CPU's trap.
    const char* ending = "exited with status 0";
    Watch watch = Watch::nothing;
};

const Case cases[] = {
    {.name = "file"},
    {.name = "full_device", .out = Output::full_device, .ending = "exited with status 1"},
    {.name = "stdout_closed", .out = Output::closed, .ending = "exited with status 1"},
    {.name = "reader_gone", .out = Output::pipe_without_reader, .ending = "ended by signal PIPE"},
    {.name = "reader_gone_sigpipe_ignored",
     .out = Output::pipe_without_reader,
     .sigpipe_ignored = true,
     .ending = "exited with status 1"},
    {.name = "full_nonblocking_pipe", .out = Output::full_nonblocking_pipe, .watch = Watch::asleep_in_ppoll},
    {.name = "write_xor_execute", .out = Output::full_nonblocking_pipe, .watch = Watch::no_writable_code},
    {.name = "exit_refused", .exit_refused = true, .ending = nullptr},
};

// One line on the console, in one write, so that nothing the kernel prints
// lands inside it.
void say(const std::string& text)
{
    const std::string line = "count-kernel: " + text + "\n";
    if (write(STDOUT_FILENO, line.data(), line.size()) < 0)
        _exit(1);
}

std::string ending(int status)
{
    if (WIFSIGNALED(status))
        return std::string("ended by signal ") + sigabbrev_np(WTERMSIG(status));
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void sleep_for_milliseconds(long milliseconds)
{
    const timespec pause{.tv_sec = milliseconds / 1000, .tv_nsec = milliseconds % 1000 * 1'000'000};
    nanosleep(&pause, nullptr);
}

// Lets exit_group fail with EPERM and every other call through, on this
// CPU's system calls alone; a call of another ABI kills the process, which
// shows as a wrong signal.
bool refuse_exit()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, COUNT_AUDIT_ARCH, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_exit_group, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog compiled{.len = sizeof filter / sizeof filter[0], .filter = filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &compiled) == 0;
}

// The child's side of a case, up to the exec; any failure ends it with 127.
[[noreturn]] void start(const Case& c, int out)
{
    if (out < 0)
        close(STDOUT_FILENO);
    else if (dup2(out, STDOUT_FILENO) < 0)
        _exit(127);
    if (signal(SIGPIPE, c.sigpipe_ignored ? SIG_IGN : SIG_DFL) == SIG_ERR)
        _exit(127);
    if (c.exit_refused && !refuse_exit())
        _exit(127);
    char* const argv[] = {const_cast<char*>(program), nullptr};
    char* const env[] = {nullptr};
    execve(program, argv, env);
    _exit(127);
}

// The first field of /proc/PID/syscall: the number of the call it is
// blocked in, or "running".
std::string current_call(pid_t pid)
{
    std::istringstream fields(read_file("/proc/" + std::to_string(pid) + "/syscall"));
    std::string call;
    fields >> call;
    return call;
}

// Its user and system time so far, in clock ticks (fields 14 and 15 of
// /proc/PID/stat, after the name in parentheses).
long cpu_ticks(pid_t pid)
{
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return user + system;
}

// Waits, up to 10 s, until the program is blocked in ppoll; "" then, or
// what went wrong.
std::string wait_in_ppoll(pid_t pid)
{
    const std::string ppoll = std::to_string(SYS_ppoll);
    std::string call;
    for (int tries = 0; tries < 1000; ++tries) {
        siginfo_t ended{};
        if (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid != 0)
            return "it ended without waiting for its reader";
        call = current_call(pid);
        if (call == ppoll)
            return "";
        sleep_for_milliseconds(10);
    }
    return "it never waited in ppoll (call " + ppoll + "), last seen in \"" + call + "\"";
}

std::string watch(Watch what, pid_t pid)
{
    if (what == Watch::nothing)
        return "";
    if (std::string failure = wait_in_ppoll(pid); !failure.empty())
        return failure;
    if (what == Watch::asleep_in_ppoll) {
        const long before = cpu_ticks(pid);
        const long second = sysconf(_SC_CLK_TCK);
        sleep_for_milliseconds(1000);
        const long used = cpu_ticks(pid) - before;
        const std::string call = current_call(pid);
        if (call != std::to_string(SYS_ppoll))
            return "it left ppoll while its reader slept, for \"" + call + "\"";
        if (used * 4 > second)
            return "it used " + std::to_string(used) + " of " + std::to_string(second) +
                   " clock ticks of CPU time in a second of waiting";
        return "";
    }
    std::istringstream maps(read_file("/proc/" + std::to_string(pid) + "/maps"));
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range;
        std::string permissions;
        fields >> range >> permissions;
        if (permissions.find('w') != std::string::npos && permissions.find('x') != std::string::npos)
            return "a mapping both writable and executable: " + line;
    }
    return "";
}

// Fills a non-blocking pipe to the brim; the number of bytes it took.
std::size_t fill(int pipe)
{
    const std::string block(4096, 'x');
    std::size_t filled = 0;
    for (ssize_t n; (n = write(pipe, block.data(), block.size())) > 0 || (n < 0 && errno == EINTR);)
        filled += n > 0 ? static_cast<std::size_t>(n) : 0;
    return filled;
}

// Everything until the writer's end closes.
std::string drain(int pipe)
{
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(pipe, buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            bytes.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    return bytes;
}

// Runs one case; "" where all went as it expects, or what did not.
std::string run(const Case& c, const std::string& trap)
{
    int out = -1;
    int reader = -1;
    std::size_t filled = 0;
    switch (c.out) {
    case Output::file: out = open(output_file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); break;
    case Output::full_device: out = open("/dev/full", O_WRONLY | O_CLOEXEC); break;
    case Output::closed: break;
    case Output::pipe_without_reader:
    case Output::full_nonblocking_pipe: {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return std::string("pipe2: ") + std::strerror(errno);
        reader = ends[0];
        out = ends[1];
        if (c.out == Output::pipe_without_reader) {
            close(reader);
            reader = -1;
        } else {
            fcntl(out, F_SETFL, O_NONBLOCK);
            filled = fill(out);
        }
    }
    }
    if (c.out != Output::closed && out < 0)
        return std::string("the output: ") + std::strerror(errno);

    const pid_t pid = fork();
    if (pid == 0)
        start(c, out);
    if (out >= 0)
        close(out);
    if (pid < 0)
        return std::string("fork: ") + std::strerror(errno);

    std::string failure = watch(c.watch, pid);
    std::string written;
    if (reader >= 0) {
        written = drain(reader).substr(filled);
        close(reader);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!failure.empty())
        return failure;

    const std::string expected = c.ending ? c.ending : "ended by signal " + trap;
    if (ending(status) != expected)
        return "it " + ending(status) + ", to have " + expected;
    if (c.out == Output::file)
        written = read_file(output_file);
    if ((c.out == Output::file || reader >= 0) && written != all_numbers)
        return "it wrote \"" + written + "\", " + std::to_string(written.size()) + " bytes";
    return "";
}

// What this init needs of the machine: /proc and /dev, and the console on
// descriptors 0, 1 and 2, which the kernel opens only where the initramfs
// has a /dev/console, as this one does not.
void set_up_the_machine()
{
    mkdir("/proc", 0755);
    mkdir("/dev", 0755);
    mount("proc", "/proc", "proc", 0, nullptr);
    mount("devtmpfs", "/dev", "devtmpfs", 0, nullptr);
    if (fcntl(STDOUT_FILENO, F_GETFD) < 0) {
        const int console = open("/dev/console", O_RDWR);
        for (int fd = 0; fd <= 2; ++fd)
            if (fd != console)
                dup2(console, fd);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    set_up_the_machine();
    utsname machine{};
    uname(&machine);
    say(std::string("Linux ") + machine.release + " on " + machine.machine + ", pages of " +
        std::to_string(sysconf(_SC_PAGESIZE)) + " bytes");
    const std::string trap = argc > 1 ? argv[argc - 1] : "";
    const std::string trap_name = trap.starts_with("SIG") ? trap.substr(3) : trap;

    int ok = 0;
    int total = 0;
    for (const Case& c : cases) {
        ++total;
        const std::string failure = run(c, trap_name);
        if (failure.empty()) {
            ++ok;
            say(std::string(c.name) + " ok");
        } else {
            say(std::string(c.name) + " FAIL " + failure);
        }
    }
    say("done: " + std::to_string(total) + " cases, " + std::to_string(ok) + " ok");
    sync();
    reboot(RB_POWER_OFF);
    // Where the machine cannot be powered off, the end of init panics the
    // kernel, and panic=-1 with qemu's -no-reboot ends qemu.
    return 0;
}
