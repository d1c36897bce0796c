#pragma once

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// Prints every run as usual and keeps its time per iteration, in the run's own time unit, for
// the ratios a benchmark prints at the end. CPU time by default, since the machines that run
// benchmarks are shared with builds; wall time for work that mostly waits on child processes.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    enum class Clock { cpu, wall };

    explicit RecordingReporter(Clock clock = Clock::cpu)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular)
        , m_clock(clock)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] =
                    m_clock == Clock::cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of the run named `name`; NaN when it was filtered out or failed.
    double time(const std::string& name) const
    {
        const auto found = times.find(name);
        return found == times.end() ? std::nan("") : found->second;
    }

    std::map<std::string, double> times;

private:
    Clock m_clock;
};
