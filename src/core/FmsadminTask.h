#pragma once

#include "BackgroundTask.h"
#include "FmsadminCommands.h"
#include "ProcessRunner.h"

#include <utility>

namespace FmsadminTask {

// Runs one fmsadmin command line on the background pool and hands its result to `handler` on
// `context`'s thread; dropped when `context` is destroyed first.
template <typename Handler>
void run(QObject* context, const QString& fmsadminPath, const FmsadminCommand& command, Handler&& handler)
{
    BackgroundTask::run(
        context, [fmsadminPath, arguments = command.arguments] { return ProcessRunner::runProcess(fmsadminPath, arguments); },
        std::forward<Handler>(handler));
}

} // namespace FmsadminTask
