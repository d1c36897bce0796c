// vantorel-check against the same fmsadmin calls run bare, on the simulated server, interleaved
// run by run: the median ratio of wall time and of peak memory (maximum resident set) per round.
// The bare round does what the check does and nothing else: pgrep for the helper and the Database
// Server, then LIST CLIENTS and LIST FILES -s side by side. A process's peak as wait4 reports it
// covers its children too, so the check's figure is the larger of its own and its tools'.
// Usage: bench_check [rounds] [milliseconds each fmsadmin command takes]

#include "FmsadminCommands.h"
#include "Simulation.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

extern char** environ;

namespace {

struct Cost {
    double seconds = 0;
    long peakKiB = 0; // the largest maximum resident set of the round's processes
};

// Starts `arguments` with standard output and error on the null device and `environment` added.
pid_t start(const QStringList& arguments, const std::vector<std::string>& environment)
{
    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables(environment);
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for every process of `pids` and folds its peak memory into `cost`.
void finish(const std::vector<pid_t>& pids, Cost& cost)
{
    for (const pid_t pid : pids) {
        int status = 0;
        rusage usage{};
        if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid)
            cost.peakKiB = std::max(cost.peakKiB, usage.ru_maxrss);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    // A real fmsadmin asks the server and takes far longer than the simulator's: a delay per
    // command shows the check's cost against calls of that length.
    const QString delayMs = argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"0"_s;

    Simulation simulation({u"--churn-ms"_s, u"0"_s, u"--delay-ms"_s, delayMs});
    if (!simulation.isStarted()) {
        std::fprintf(stderr, "bench_check: the simulated server did not start: %s\n",
                     qPrintable(simulation.startRun().errorOutput));
        return 1;
    }
    QTemporaryDir scratch;
    const QString credentials = scratch.filePath(u"credentials"_s);
    {
        QFile file(credentials);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QString(u"user="_s + simulation.user() + u"\npassword="_s + simulation.password() + u'\n')
                       .toUtf8());
    }
    ::chmod(QFile::encodeName(credentials).constData(), 0600);

    const std::vector<std::string> environment{"VANTOREL_TOOLS_DIR=" + simulation.folder().toStdString(),
                                               "XDG_CONFIG_HOME=" +
                                                   scratch.filePath(u"config"_s).toStdString()};
    const QStringList check{QStringLiteral(VANTOREL_CHECK_PROGRAM), u"--credentials"_s, credentials};
    const FmsadminCredentials account{simulation.user(), simulation.password()};
    const QString fmsadmin = simulation.fmsadminPath();
    const QStringList listClients = QStringList{fmsadmin} + FmsadminCommands::listClients(account).arguments;
    const QStringList listFiles =
        QStringList{fmsadmin} + FmsadminCommands::listFilesDetailed(account).arguments;

    auto runCheck = [&] {
        Cost cost;
        const auto begin = Clock::now();
        finish({start(check, environment)}, cost);
        cost.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        return cost;
    };
    auto runBare = [&] {
        Cost cost;
        const auto begin = Clock::now();
        finish({start({u"/usr/bin/pgrep"_s, u"-x"_s, u"fmshelper"_s}, {})}, cost);
        finish({start({u"/usr/bin/pgrep"_s, u"-x"_s, u"fmserverd"_s}, {})}, cost);
        finish({start(listClients, {}), start(listFiles, {})}, cost);
        cost.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        return cost;
    };

    runCheck(); // warm the page cache and the simulator before anything is counted
    runBare();
    std::vector<double> timeRatios, memoryRatios, checkSeconds, bareSeconds, checkKiB, bareKiB;
    for (int round = 0; round < rounds; ++round) {
        // Interleaved, and each side first in every other round.
        Cost checked, bare;
        if (round % 2) {
            bare = runBare();
            checked = runCheck();
        } else {
            checked = runCheck();
            bare = runBare();
        }
        timeRatios.push_back(checked.seconds / bare.seconds);
        memoryRatios.push_back(double(checked.peakKiB) / double(bare.peakKiB));
        checkSeconds.push_back(checked.seconds);
        bareSeconds.push_back(bare.seconds);
        checkKiB.push_back(double(checked.peakKiB));
        bareKiB.push_back(double(bare.peakKiB));
    }
    std::printf("vantorel-check against the same calls run bare, %d interleaved rounds, %s ms per fmsadmin "
                "command (medians):\n",
                rounds, qPrintable(delayMs));
    std::printf("  wall time   %.1f ms against %.1f ms: ratio %.2f\n", median(checkSeconds) * 1000,
                median(bareSeconds) * 1000, median(timeRatios));
    std::printf("  added time  %.1f ms\n", (median(checkSeconds) - median(bareSeconds)) * 1000);
    std::printf("  peak memory %.1f MiB against %.1f MiB: ratio %.2f\n", median(checkKiB) / 1024,
                median(bareKiB) / 1024, median(memoryRatios));
    return 0;
}
