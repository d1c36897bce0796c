// The command runner against a bare spawn-and-wait of the same program, in the same run:
// the cost of one short tool run, and the throughput and peak memory of 100 MB of output.

#include "ProcessRunner.h"
#include "RecordingReporter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Pairs each run through ProcessRunner::runProcess with a bareSpawn of the same program, and main
// prints the quotient of their wall-clock times. The streaming pair runs a script generated under
// scratch, so main sets that pointer before it runs the benchmarks. Their memory figure comes from
// /proc/self: read the resident size, reset the peak, run, then subtract.
extern char** environ;

namespace {

constexpr long long streamBytes = 100'000'000;
QTemporaryDir* scratch = nullptr;

std::string streamScript()
{
    const std::string path = scratch->filePath(QStringLiteral("stream")).toStdString();
    // The unnamed stream closes at the end of this statement, so the script is complete before it
    // is run. With exec, head replaces the shell instead of running as its child.
    std::ofstream(path) << "#!/bin/sh\nexec head -c " << streamBytes << " /dev/zero\n";
    ::chmod(path.c_str(), 0700);
    return path;
}

// Spawns `path`, reads its standard output to the end into `sink`, waits for it.
int bareSpawn(const char* path, std::string* sink)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(path), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    char buffer[65536];
    ssize_t n = 0;
    // End of file arrives only when every copy of the write end is closed, hence the parent's
    // close above. Draining before waitpid matters too: a child blocked on a full pipe would never
    // exit.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) {
        if (sink)
            sink->append(buffer, size_t(n));
    }
    ::close(fds[0]);
    int status = 0;
    if (spawned == 0)
        ::waitpid(pid, &status, 0);
    // This is the raw wait status, so an exit code of 1 comes back as 256.
    return status;
}

long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

long currentResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

void resetPeak()
{
    // Writing 5 lowers VmHWM to the current resident size; otherwise an earlier, higher peak would
    // hide this iteration's growth.
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_RunProcessTrue(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ProcessRunner::runProcess(QStringLiteral("/bin/true"), {}));
}
// Wall time is used because the child's work is not in this process's CPU time. It also adds
// "/real_time" to the name main looks up.
BENCHMARK(BM_RunProcessTrue)->UseRealTime();

void BM_BareSpawnTrue(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(bareSpawn("/bin/true", nullptr));
}
BENCHMARK(BM_BareSpawnTrue)->UseRealTime();

void BM_RunProcessStream100MB(benchmark::State& state)
{
    const QString script = QString::fromStdString(streamScript());
    long growth = 0;
    for (auto _ : state) {
        const long before = currentResidentKiB();
        resetPeak();
        const CommandResult result = ProcessRunner::runProcess(script, {});
        growth = std::max(growth, peakResidentKiB() - before);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * streamBytes);
    // One full copy of the output, about 97,656 KiB, would show as roughly 95.4.
    state.counters["peak_growth_MiB"] = double(growth) / 1024.0;
}
// The fixed count becomes "/iterations:3" in the name, so changing it means changing the lookup in
// main.
BENCHMARK(BM_RunProcessStream100MB)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BareSpawnStream100MB(benchmark::State& state)
{
    const std::string script = streamScript();
    long growth = 0;
    for (auto _ : state) {
        const long before = currentResidentKiB();
        resetPeak();
        // Declared inside the loop, so each iteration starts empty and pays for the string's
        // growth again.
        std::string sink;
        benchmark::DoNotOptimize(bareSpawn(script.c_str(), &sink));
        growth = std::max(growth, peakResidentKiB() - before);
    }
    state.SetBytesProcessed(state.iterations() * streamBytes);
    state.counters["peak_growth_MiB"] = double(growth) / 1024.0;
}
BENCHMARK(BM_BareSpawnStream100MB)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    scratch = &dir;
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter(RecordingReporter::Clock::wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Above 1 the runner is slower: 3 ms against 2 ms prints 1.50.
    auto ratio = [&](const char* ours, const char* baseline) {
        std::printf("ratio %s / %s = %.2f\n", ours, baseline, reporter.time(ours) / reporter.time(baseline));
    };
    ratio("BM_RunProcessTrue/real_time", "BM_BareSpawnTrue/real_time");
    ratio("BM_RunProcessStream100MB/iterations:3/real_time",
          "BM_BareSpawnStream100MB/iterations:3/real_time");
    benchmark::Shutdown();
    return 0;
}
