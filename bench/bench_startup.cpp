// Start-up time and peak memory of the program's main window against a minimal Qt Widgets window
// built in the same tree, each started as a whole process many times in the same run, under a
// display (run it with xvfb-run). Prints the ratios of the medians; the goal is at most 1.3 for
// both.
//
// Each probe prints the moment of its first paint; the start-up time runs from the spawn to that
// moment, and the peak memory is the probe's maximum resident set size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double seconds = 0;
    long peakKiB = 0;
};

std::map<std::string, std::vector<Sample>> samples;
std::filesystem::path probeDir;
std::filesystem::path scratch;

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `probe`, reads the time of its first paint, waits for it; false when it failed.
bool runProbe(const std::string& probe, Sample& sample)
{
    const std::string path = (probeDir / probe).string();
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const long long started = monotonicNs();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, size_t(n));
    ::close(fds[0]);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    const long long painted = std::atoll(out.c_str());
    if (painted <= started)
        return false;
    sample.seconds = double(painted - started) / 1e9;
    sample.peakKiB = usage.ru_maxrss;
    return true;
}

void startUp(benchmark::State& state, const std::string& probe)
{
    for (auto _ : state) {
        Sample sample;
        if (!runProbe(probe, sample)) {
            state.SkipWithError("the probe failed; is a display available (xvfb-run)?");
            return;
        }
        state.SetIterationTime(sample.seconds);
        samples[probe].push_back(sample);
    }
    const std::vector<Sample>& all = samples[probe];
    long peak = 0;
    for (const Sample& sample : all)
        peak = std::max(peak, sample.peakKiB);
    state.counters["peak_KiB"] = double(peak);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

double medianOf(const std::string& probe, bool memory)
{
    std::vector<double> values;
    for (const Sample& sample : samples[probe])
        values.push_back(memory ? double(sample.peakKiB) : sample.seconds);
    return median(values);
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "bench_startup needs a display: run it as xvfb-run -a %s\n", argv[0]);
        return 1;
    }
    probeDir = std::filesystem::canonical("/proc/self/exe").parent_path();

    // Private settings for both probes: the program's launch update check is switched off (no
    // request to the real server from a benchmark) and nothing of the user's settings is read.
    char pattern[] = "/tmp/bench_startup.XXXXXX";
    if (!::mkdtemp(pattern))
        return 1;
    scratch = pattern;
    std::filesystem::create_directories(scratch / "config/Brindlewick");
    std::filesystem::create_directories(scratch / "runtime");
    std::filesystem::permissions(scratch / "runtime", std::filesystem::perms::owner_all);
    if (FILE* conf = std::fopen((scratch / "config/Brindlewick/Vantorel.conf").c_str(), "w")) {
        std::fputs("[General]\nautoCheckForUpdatesOnLaunch=false\n", conf);
        std::fclose(conf);
    }
    ::setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (scratch / "runtime").c_str(), 1);

    constexpr int runs = 20;
    // Interleaved rounds, so a slow patch of the machine weighs on both alike.
    for (int round = 0; round < 2; ++round) {
        benchmark::RegisterBenchmark("startup/minimal_window", startUp, std::string("bench_startup_minimal"))
            ->Iterations(runs / 2)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("startup/vantorel_window", startUp, std::string("bench_startup_app"))
            ->Iterations(runs / 2)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(scratch);

    const double baseTime = medianOf("bench_startup_minimal", false);
    const double appTime = medianOf("bench_startup_app", false);
    const double baseMemory = medianOf("bench_startup_minimal", true);
    const double appMemory = medianOf("bench_startup_app", true);
    if (baseTime <= 0 || baseMemory <= 0 || appTime <= 0)
        return 1;
    std::printf("\nmedian start-up to first paint: minimal window %.1f ms, Vantorel %.1f ms\n", baseTime * 1e3,
                appTime * 1e3);
    std::printf("median peak memory:             minimal window %.0f KiB, Vantorel %.0f KiB\n", baseMemory,
                appMemory);
    std::printf("ratio start-up time  (Vantorel / minimal): %.2f (goal <= 1.30)\n", appTime / baseTime);
    std::printf("ratio peak memory    (Vantorel / minimal): %.2f (goal <= 1.30)\n", appMemory / baseMemory);
    return 0;
}
