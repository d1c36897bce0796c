#pragma once

#include "BackgroundTask.h"
#include "FmsadminCommands.h"
#include "ProcessRunner.h"

#include <utility>

namespace FmsadminTask {

// Runs one fmsadmin command line on the background pool, as `options` say (whether it only reads,
// its time limit, its cancel control), and hands its result to `handler` on `context`'s thread;
// dropped when `context` is destroyed first.
template <typename Handler>
void run(QObject* context, const QString& fmsadminPath, const FmsadminCommand& command,
         const ProcessRunner::RunOptions& options, Handler&& handler)
{
    BackgroundTask::run(
        context,
        [fmsadminPath, arguments = command.arguments, options] {
            return ProcessRunner::runProcess(fmsadminPath, arguments, options);
        },
        std::forward<Handler>(handler));
}

} // namespace FmsadminTask
