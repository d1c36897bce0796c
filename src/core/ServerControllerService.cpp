// The whole background service, started and stopped as administrator behind the system's dialog.

#include "BackgroundTask.h"
#include "CommandLine.h"
#include "ServerController.h"

using namespace Qt::StringLiterals;

void ServerController::startService()
{
    runLaunchctl(u"start"_s);
}

void ServerController::stopService()
{
    runLaunchctl(u"stop"_s);
}

// Shares m_isBusy and the command serial with START, STOP and RESTART SERVER, so a service command
// and a server command exclude each other. No fmsadmin credentials are needed here.
void ServerController::runLaunchctl(const QString& action)
{
    if (m_isBusy)
        return;
    const QString echo = m_tools.serviceCommand(action);
    const auto [control, serial] = beginCommand(tr("Running: %1 ...").arg(echo) + u'\n', echo);
    Q_EMIT ownCommandStarted(ownServiceCommand(action));

    const PlatformTools tools = m_tools;
    // The work captures copies and not the controller, so it reads no member while it runs; only
    // the result handler uses this.
    BackgroundTask::run(
        this, [tools, action, control] { return runElevatedLaunchctl(tools, action, control); },
        [this, action, serial](const CommandResult& result) {
            if (endCommand(serial))
                handleServiceCommandResult(result, action);
        });
}

CommandResult ServerController::runElevatedLaunchctl(const PlatformTools& tools, const QString& action,
                                                     std::shared_ptr<ProcessRunner::RunControl> control)
{
    CommandResult result = tools.runElevated(action, std::move(control));
    // A dismissed dialog is told by the tool's English text and replaced with a translated one.
    // The exit code stays non-zero.
    if (result.exitCode != 0 && result.output.contains(u"User canceled"_s))
        result.output = tr("Cancelled.");
    return result;
}

void ServerController::handleServiceCommandResult(const CommandResult& result, const QString& action)
{
    LogStatus colour = result.exitCode == 0 ? LogStatus::success : LogStatus::error;
    // Compares with the very text set in runElevatedLaunchctl(), so both strings must change
    // together. The log turns neutral, while ownCommandFinished still carries the non-zero code.
    if (result.output == tr("Cancelled."))
        colour = LogStatus::neutral;
    setLog(CommandLine::resultEntry(m_tools.serviceCommand(action), result), colour);
    Q_EMIT ownCommandFinished(ownServiceCommand(action), result.exitCode, result.output);
    refreshStatus();
}
