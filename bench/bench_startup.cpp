// Start-up of the program's main window against a minimal Qt Widgets window built in the same
// tree, each started as a whole process, under a display (xvfb-run) and, for the program's
// credential store, a Secret Service session:
//
//     scripts/with-test-session.sh xvfb-run -a <build>/bench/bench_startup [pairs]
//
// The two are started alternately, run by run, and every figure is a ratio within one pair, so a
// busy moment of the shared machine weighs on both sides of the ratios it touches and on few of
// them. Which of the two goes first alternates from pair to pair, so neither always finds the
// other's pages warm. Prints, for the time to first paint, the CPU time and the peak memory, the
// median of the pair ratios with their range; the goals are at most 1.25 for the time, 1.4 for the
// CPU time and 1.2 for the peak memory.
//
// Each probe prints, at its first paint, the moment, its CPU time (all threads) and its peak
// resident memory so far, and quits; the time runs from the spawn to that moment. The goals judge
// these. What the parent accounts at the probe's exit, which adds the work the program defers to
// after its first frame and its teardown, is printed beside them.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    double paintMs = 0;
    double cpuMs = 0;   // to the first paint
    double peakKiB = 0; // to the first paint
    double cpuToExitMs = 0;
    double peakToExitKiB = 0;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double milliseconds(const timeval& time)
{
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
}

// Starts `path`, reads the time of its first paint, waits for it; false when it failed.
bool runProbe(const std::string& path, Sample& sample)
{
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
    long long painted = 0;
    long long cpuNs = 0;
    long peakKiB = 0;
    if (std::sscanf(out.c_str(), "%lld %lld %ld", &painted, &cpuNs, &peakKiB) != 3 || painted <= started)
        return false;
    sample.paintMs = double(painted - started) / 1e6;
    sample.cpuMs = double(cpuNs) / 1e6;
    sample.peakKiB = double(peakKiB);
    sample.cpuToExitMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    sample.peakToExitKiB = double(usage.ru_maxrss);
    return true;
}

// Runs the library probe in `mode`; the resident KiB the mode added, or -1 when it failed.
double libraryCost(const std::string& path, const char* mode)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, size_t(n));
    ::close(fds[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::atof(out.c_str());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

void report(const char* name, const char* unit, const std::vector<Sample>& app,
            const std::vector<Sample>& minimal, double Sample::*field)
{
    std::vector<double> ratios;
    std::vector<double> appValues;
    std::vector<double> minimalValues;
    for (size_t i = 0; i < app.size(); ++i) {
        ratios.push_back(app[i].*field / minimal[i].*field);
        appValues.push_back(app[i].*field);
        minimalValues.push_back(minimal[i].*field);
    }
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%-15s Vantorel / minimal: median %.2f (range %.2f-%.2f)   medians: Vantorel %.1f %s, "
                "minimal %.1f %s\n",
                name, median(ratios), *low, *high, median(appValues), unit, median(minimalValues), unit);
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "bench_startup needs a display: run it as xvfb-run -a %s\n", argv[0]);
        return 1;
    }
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 30;
    if (pairs < 1) {
        std::fprintf(stderr, "usage: %s [pairs]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path probeDir = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string appProbe = (probeDir / "bench_startup_app").string();
    const std::string minimalProbe = (probeDir / "bench_startup_minimal").string();

    // Private settings for both probes: the program's launch update check is switched off (no
    // request to the real server from a benchmark) and nothing of the user's settings is read.
    char pattern[] = "/tmp/bench_startup.XXXXXX";
    if (!::mkdtemp(pattern))
        return 1;
    const std::filesystem::path scratch = pattern;
    std::filesystem::create_directories(scratch / "config/Brindlewick");
    if (FILE* conf = std::fopen((scratch / "config/Brindlewick/Vantorel.conf").c_str(), "w")) {
        std::fputs("[General]\nautoCheckForUpdatesOnLaunch=false\nfmsadminUsername=admin\n", conf);
        std::fclose(conf);
    }
    ::setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        std::filesystem::create_directories(scratch / "runtime");
        std::filesystem::permissions(scratch / "runtime", std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (scratch / "runtime").c_str(), 1);
    }

    // One pair first that counts for nothing: it brings both programs' libraries into the page cache.
    Sample discarded;
    if (!runProbe(minimalProbe, discarded) || !runProbe(appProbe, discarded)) {
        std::fprintf(stderr, "a probe failed; is a display available (xvfb-run)?\n");
        std::filesystem::remove_all(scratch);
        return 1;
    }
    std::vector<Sample> app(static_cast<size_t>(pairs));
    std::vector<Sample> minimal(static_cast<size_t>(pairs));
    for (int i = 0; i < pairs; ++i) {
        const bool appFirst = i % 2 == 1;
        const bool ok =
            appFirst ? runProbe(appProbe, app[size_t(i)]) && runProbe(minimalProbe, minimal[size_t(i)])
                     : runProbe(minimalProbe, minimal[size_t(i)]) && runProbe(appProbe, app[size_t(i)]);
        if (!ok) {
            std::fprintf(stderr, "a probe failed in pair %d\n", i + 1);
            std::filesystem::remove_all(scratch);
            return 1;
        }
    }

    std::printf("%d pairs, started alternately\n", pairs);
    report("first paint", "ms", app, minimal, &Sample::paintMs);
    report("CPU time", "ms", app, minimal, &Sample::cpuMs);
    report("peak memory", "KiB", app, minimal, &Sample::peakKiB);
    std::printf("to the exit, with what follows the first frame and the teardown (not judged):\n");
    report("CPU time", "ms", app, minimal, &Sample::cpuToExitMs);
    report("peak memory", "KiB", app, minimal, &Sample::peakToExitKiB);

    // What comes after the first frame, in memory: each measured in a window already on screen.
    const std::string libraryProbe = (probeDir / "bench_startup_libraries").string();
    std::vector<double> credential;
    std::vector<double> network;
    for (int i = 0; i < 7; ++i) {
        credential.push_back(libraryCost(libraryProbe, "credential"));
        network.push_back(libraryCost(libraryProbe, "network"));
    }
    std::printf("after the first frame, resident memory added by the credential load: median %.0f KiB, "
                "by the update check's network setup: median %.0f KiB (7 runs each)\n",
                median(credential), median(network));

    const auto medianRatio = [&](double Sample::*field) {
        std::vector<double> ratios;
        for (size_t i = 0; i < app.size(); ++i)
            ratios.push_back(app[i].*field / minimal[i].*field);
        return median(ratios);
    };
    const auto verdict = [](bool met) { return met ? "met" : "not met"; };
    std::printf(
        "goals (median ratios): first paint <= 1.25 %s, CPU time <= 1.40 %s, peak memory <= 1.20 %s\n",
        verdict(medianRatio(&Sample::paintMs) <= 1.25), verdict(medianRatio(&Sample::cpuMs) <= 1.4),
        verdict(medianRatio(&Sample::peakKiB) <= 1.2));
    std::filesystem::remove_all(scratch);
    return 0;
}
