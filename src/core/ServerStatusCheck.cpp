/*
 * Turns two pgrep answers and the presence of fmsadmin into one status. check() runs the processes
 * and decide() holds the rule alone, without running anything. A missing answer is passed on as no
 * status, never as "not running". The caller is blocked for up to two timeouts, one for each
 * process.
 */
#include "ServerStatusCheck.h"

#include "FileChecks.h"
#include "ProcessRunner.h"

using namespace Qt::StringLiterals;

std::optional<ServerStatus> ServerStatusCheck::decide(std::optional<bool> helperRunning,
                                                      std::optional<bool> serverRunning,
                                                      bool fmsadminInstalled)
{
    if (!helperRunning || !serverRunning)
        return std::nullopt;
    // Tested before the helper, so a running server counts even when the helper is not found.
    if (*serverRunning)
        return ServerStatus::running;
    if (*helperRunning)
        return ServerStatus::stopped;
    return fmsadminInstalled ? ServerStatus::serviceOffline : ServerStatus::unknown;
}

std::optional<ServerStatus> ServerStatusCheck::check(const PlatformTools& tools, const QString& fmsadminPath,
                                                     std::chrono::milliseconds timeout, QString* problem,
                                                     bool* timedOut)
{
    if (timedOut)
        *timedOut = false;
    auto running = [&](const QString& name) -> std::optional<bool> {
        ProcessRunner::RunOptions options;
        options.timeout = timeout;
        const CommandResult result = ProcessRunner::runProcess(tools.pgrep, {u"-x"_s, name}, options);
        // The way it ended is tested first because exitCode holds the signal number after a kill:
        // signal 1 would otherwise read as "not found".
        if (result.end == CommandResult::End::exited && (result.exitCode == 0 || result.exitCode == 1))
            return result.exitCode == 0;
        if (timedOut && result.end == CommandResult::End::timedOut)
            *timedOut = true;
        if (problem) {
            QString why = result.output.section(u'\n', 0, 0).trimmed();
            if (result.end == CommandResult::End::exited)
                why = u"exit code %1: %2"_s.arg(result.exitCode).arg(why);
            else if (result.end == CommandResult::End::bySignal)
                why = u"ended by signal %1"_s.arg(result.exitCode);
            *problem = u"The process check (%1 -x %2) failed: %3"_s.arg(tools.pgrep, name, why);
        }
        return std::nullopt;
    };
    const std::optional<bool> helperRunning = running(tools.helperProcessName);
    // Tests whether there was an answer, not whether it was yes: a helper that is not running
    // still leads to the second check. After a failed first check the second is skipped, which
    // saves its timeout and keeps the first problem text.
    const std::optional<bool> serverRunning =
        helperRunning ? running(tools.databaseProcessName) : std::nullopt;
    return decide(helperRunning, serverRunning, isExecutableFile(fmsadminPath));
}
