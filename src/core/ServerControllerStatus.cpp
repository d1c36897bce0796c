// The Database Server: deciding the status, the refresh timer, and START/STOP/RESTART SERVER.

#include "CommandLine.h"
#include "FileChecks.h"
#include "FmsadminTask.h"
#include "ServerController.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
constexpr int refreshIntervalMs = 5000;
}

bool ServerController::processRunning(const QString& name) const
{
    return ProcessRunner::runQuietly(m_tools.pgrep, {u"-x"_s, name});
}

void ServerController::refreshStatus()
{
    // Both checks are always made, helper first.
    const bool helperRunning = processRunning(m_tools.helperProcessName);
    const bool serverRunning = processRunning(m_tools.databaseProcessName);
    ServerStatus decided = ServerStatus::unknown;
    if (serverRunning)
        decided = ServerStatus::running;
    else if (helperRunning)
        decided = ServerStatus::stopped;
    else if (isExecutableFile(m_fmsadminPath))
        decided = ServerStatus::serviceOffline;

    publish(m_status, decided, &ServerController::statusChanged);
    publish(m_lastChecked, QDateTime::currentDateTime(), &ServerController::lastCheckedChanged);

    if (m_autoRefreshClients)
        refreshClientCount();
    refreshDatabaseCount();
    if (m_watchDatabases)
        refreshDatabases();
    refreshProcessStates();
}

void ServerController::startAutoRefresh()
{
    refreshStatus();
    stopAutoRefresh();
    auto* timer = new QTimer(this);
    timer->setInterval(refreshIntervalMs);
    // Queued: each firing only schedules a refresh, which is dropped with the controller.
    connect(timer, &QTimer::timeout, this, &ServerController::refreshStatus, Qt::QueuedConnection);
    timer->start();
    m_refreshTimer = timer;
}

void ServerController::stopAutoRefresh()
{
    if (m_refreshTimer) {
        m_refreshTimer->stop();
        delete m_refreshTimer;
    }
    m_refreshTimer = nullptr;
}

void ServerController::start()
{
    run(u"START"_s, false);
}

void ServerController::stop()
{
    run(u"STOP"_s, m_forceDisconnect);
}

void ServerController::restart()
{
    run(u"RESTART"_s, m_forceDisconnect);
}

void ServerController::run(const QString& verb, bool force)
{
    if (m_isBusy)
        return;
    if (!isExecutableFile(m_fmsadminPath)) {
        setLog(CommandLine::notFoundMessage(m_fmsadminPath), LogStatus::error);
        return;
    }
    publish(m_isBusy, true, &ServerController::isBusyChanged);
    setLog(u"Running: fmsadmin "_s + verb + u" SERVER ...\n"_s, LogStatus::neutral);

    const FmsadminCommand command = FmsadminCommands::server(verb, force, credentials());
    FmsadminTask::run(this, m_fmsadminPath, command, [this, echo = command.echo()](const CommandResult& result) {
        handleCommandResult(result.output, result.exitCode, echo);
    });
}

void ServerController::handleCommandResult(const QString& output, int code, const QString& echo)
{
    publish(m_isBusy, false, &ServerController::isBusyChanged);
    setLog(CommandLine::resultEntry(echo, output, code), code == 0 ? LogStatus::success : LogStatus::error);
    refreshStatus();
}
