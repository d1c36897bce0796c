#pragma once

#include "BackgroundTask.h"
#include "FmsadminCommands.h"
#include "ProcessRunner.h"

#include <utility>

namespace FmsadminTask {

// Runs one fmsadmin command line now, on this thread: the one way every fmsadmin call is made, so
// that the answers to its prompts travel with it.
inline CommandResult runNow(const QString& fmsadminPath, const FmsadminCommand& command,
                            ProcessRunner::RunOptions options)
{
    options.answers = command.promptAnswers;
    return ProcessRunner::runProcess(fmsadminPath, command.arguments, options);
}

// Runs one fmsadmin command line on the background pool, as `options` say (whether it only reads,
// its time limit, its cancel control), and hands its result to `handler` on `context`'s thread;
// dropped when `context` is destroyed first.
template <typename Handler>
void run(QObject* context, const QString& fmsadminPath, const FmsadminCommand& command,
         const ProcessRunner::RunOptions& options, Handler&& handler)
{
    BackgroundTask::run(
        context, [fmsadminPath, command, options] { return runNow(fmsadminPath, command, options); },
        std::forward<Handler>(handler));
}

} // namespace FmsadminTask
