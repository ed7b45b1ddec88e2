// Times whole programs from spawn to reaping, pinned to one CPU and
// interleaved: every round runs each candidate once, in a shuffled order,
// so that a change of the machine's speed falls on all of them alike.
//
//   driver ROUNDS NAME ARG... [-- NAME ARG...]...
//
// The first candidate is the floor that the others are held against. The
// whole measurement is made twice; for each pass and candidate it prints a
// line of tab-separated fields: pass, name, median time in microseconds,
// the median and quartiles of the per-round ratios to the floor, and the
// median count of minor page faults.
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

struct Candidate {
    std::string name;
    std::vector<char*> argv;  // null-terminated
};

struct Sample {
    double seconds;
    long minor_faults;
};

[[noreturn]] void die(const std::string& what)
{
    (void)std::fprintf(stderr, "driver: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

Sample run_once(const Candidate& candidate, const posix_spawn_file_actions_t& actions)
{
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (const int error = posix_spawn(&pid, candidate.argv[0], &actions, nullptr, candidate.argv.data(), environ)) {
        errno = error;
        die(candidate.argv[0]);
    }
    int status;
    rusage usage;
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR)
            die("wait4");
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        (void)std::fprintf(stderr, "driver: %s failed\n", candidate.name.c_str());
        std::exit(1);
    }
    return {elapsed.count(), usage.ru_minflt};
}

// The value at fraction q of the sorted values.
template <typename T>
T quantile(std::vector<T> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)))];
}

void pin_to_one_cpu()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    CPU_SET(sched_getcpu(), &cpus);
    if (sched_setaffinity(0, sizeof cpus, &cpus) != 0)  // the children inherit it
        die("sched_setaffinity");
}

// The candidates of the command line: NAME ARG... [-- NAME ARG...]...
std::vector<Candidate> candidates_of(int argc, char** argv)
{
    std::vector<Candidate> candidates;
    for (int i = 2; i < argc; ++i) {
        if (candidates.empty() || std::strcmp(argv[i], "--") == 0) {
            if (std::strcmp(argv[i], "--") == 0)
                ++i;
            candidates.push_back({argv[i], {}});
            continue;
        }
        candidates.back().argv.push_back(argv[i]);
    }
    for (auto& candidate : candidates)
        candidate.argv.push_back(nullptr);
    return candidates;
}

// One pass: ROUNDS rounds after a warm-up, each running every candidate
// once in a new order; the samples of each candidate, round by round.
std::vector<std::vector<Sample>> measure(const std::vector<Candidate>& candidates, long rounds, int pass)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    static std::mt19937 shuffle_with(std::random_device{}());
    std::vector<std::size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::vector<Sample>> samples(candidates.size());
    for (long round = -std::max(rounds / 10, 10L); round < rounds; ++round) {
        if (round >= 0 && (round % 50 == 0 || round == rounds - 1))
            (void)std::fprintf(stderr, "\rbench: run %d of 2, round %ld of %ld ", pass, round + 1, rounds);
        std::shuffle(order.begin(), order.end(), shuffle_with);
        for (const std::size_t c : order) {
            const Sample sample = run_once(candidates[c], actions);
            if (round >= 0)
                samples[c].push_back(sample);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return samples;
}

void report(int pass, const std::vector<Candidate>& candidates, const std::vector<std::vector<Sample>>& samples)
{
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        std::vector<double> times;
        std::vector<double> ratios;
        std::vector<long> faults;
        for (std::size_t round = 0; round < samples[c].size(); ++round) {
            times.push_back(samples[c][round].seconds);
            ratios.push_back(samples[c][round].seconds / samples[0][round].seconds);
            faults.push_back(samples[c][round].minor_faults);
        }
        (void)std::printf("%d\t%s\t%.0f\t%.3f\t%.3f\t%.3f\t%ld\n", pass, candidates[c].name.c_str(),
                          quantile(times, 0.5) * 1e6, quantile(ratios, 0.5), quantile(ratios, 0.25),
                          quantile(ratios, 0.75), quantile(faults, 0.5));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    char* end = nullptr;
    const long rounds = argc < 3 ? 0 : std::strtol(argv[1], &end, 10);
    if (rounds <= 0 || *end != '\0') {
        (void)std::fprintf(stderr, "usage: driver ROUNDS NAME ARG... [-- NAME ARG...]...\n");
        return 2;
    }
    const std::vector<Candidate> candidates = candidates_of(argc, argv);
    pin_to_one_cpu();
    for (int pass = 1; pass <= 2; ++pass)
        report(pass, candidates, measure(candidates, rounds, pass));
    (void)std::fprintf(stderr, "\r\033[K");
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
