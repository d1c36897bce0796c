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

void ServerController::runLaunchctl(const QString& action)
{
    if (m_isBusy)
        return;
    publish(m_isBusy, true, &ServerController::isBusyChanged);
    setLog(u"Running: "_s + m_tools.serviceCommand(action) + u" ...\n"_s, LogStatus::neutral);
    Q_EMIT ownCommandStarted(ownServiceCommand(action));

    const PlatformTools tools = m_tools;
    BackgroundTask::run(
        this, [tools, action] { return runElevatedLaunchctl(tools, action); },
        [this, action](const CommandResult& result) {
            handleServiceCommandResult(result.output, result.exitCode, action);
        });
}

CommandResult ServerController::runElevatedLaunchctl(const PlatformTools& tools, const QString& action)
{
    CommandResult result = tools.runElevated(action);
    if (result.exitCode != 0 && result.output.contains(u"User canceled"_s))
        result.output = u"Cancelled."_s;
    return result;
}

void ServerController::handleServiceCommandResult(const QString& output, int code, const QString& action)
{
    publish(m_isBusy, false, &ServerController::isBusyChanged);
    LogStatus colour = code == 0 ? LogStatus::success : LogStatus::error;
    if (output == u"Cancelled."_s)
        colour = LogStatus::neutral;
    setLog(CommandLine::resultEntry(m_tools.serviceCommand(action), output, code), colour);
    Q_EMIT ownCommandFinished(ownServiceCommand(action), code, output);
    refreshStatus();
}
