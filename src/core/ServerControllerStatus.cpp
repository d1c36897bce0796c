// The Database Server: deciding the status, the refresh timer, and START/STOP/RESTART SERVER.

#include "CommandLine.h"
#include "FileChecks.h"
#include "FmsadminTask.h"
#include "ServerController.h"
#include "ServerStatusCheck.h"

#include <QCoreApplication>
#include <QTimer>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

constexpr int refreshIntervalMs = 5000;
constexpr std::chrono::milliseconds defaultListingTimeout{60000};

QString cancelledText(qint64 seconds)
{
    return QCoreApplication::translate("ServerController", "Cancelled after %n seconds.", nullptr,
                                       int(seconds));
}

} // namespace

std::chrono::milliseconds ServerController::listingTimeout()
{
    static const std::chrono::milliseconds timeout = [] {
        bool ok = false;
        const qint64 ms = qEnvironmentVariable("VANTOREL_LISTING_TIMEOUT_MS").toLongLong(&ok);
        return ok && ms > 0 ? std::chrono::milliseconds(ms) : defaultListingTimeout;
    }();
    return timeout;
}

void ServerController::refreshStatus()
{
    // The check runs on the GUI thread so the status is known when this returns; a check that
    // does not answer in time keeps the previous status (and its time) until the next refresh,
    // rather than holding the window. A pgrep that cannot run or fails says nothing about the
    // server: the status is unknown, and why is logged once, not on every refresh.
    QString problem;
    bool timedOut = false;
    const std::optional<ServerStatus> decided =
        ServerStatusCheck::check(m_tools, m_fmsadminPath, processCheckTimeout, &problem, &timedOut);
    if (!decided && !timedOut) {
        publish(m_status, ServerStatus::unknown, &ServerController::statusChanged);
        publish(m_lastChecked, QDateTime::currentDateTime(), &ServerController::lastCheckedChanged);
        if (problem != m_processCheckProblem)
            setLog(tr("The server's status cannot be checked: %1").arg(problem), LogStatus::error);
        m_processCheckProblem = problem;
    }
    if (decided) {
        m_processCheckProblem.clear();
        publish(m_status, *decided, &ServerController::statusChanged);
        publish(m_lastChecked, QDateTime::currentDateTime(), &ServerController::lastCheckedChanged);
    }

    // A store that could not be read is asked again; what needs the password waits for it.
    loadPassword();
    if (m_autoRefreshClients)
        refreshClientCount();
    refreshDatabaseCount();
    if (m_watchDatabases)
        refreshDatabases();
    if (m_watchSchedules)
        refreshSchedules();
    refreshProcessStates();
}

void ServerController::startAutoRefresh()
{
    refreshStatus();
    stopAutoRefresh();
    auto* timer = new QTimer(this);
    timer->setInterval(refreshIntervalMs);
    // A coarse timer may fire up to 5% early, a quarter of a second before the status is due.
    timer->setTimerType(Qt::PreciseTimer);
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
    if (!whenCredentialsKnown(
            {}, [this, verb, force] { run(verb, force); }, [this] { refuseWithoutPassword(false); }))
        return;
    const FmsadminCommand command = FmsadminCommands::server(verb, force, credentials());
    const QString echo = command.echo();
    const auto [control, serial] =
        beginCommand(tr("Running: %1 ...").arg(u"fmsadmin "_s + verb + u" SERVER"_s) + u'\n', echo);
    Q_EMIT ownCommandStarted(ownServerCommand(verb));

    const ProcessRunner::RunOptions options{ProcessRunner::RunKind::changes, {}, control, u"fmsadmin"_s};
    FmsadminTask::run(this, m_fmsadminPath, command, options,
                      [this, verb, echo, serial](const CommandResult& result) {
                          if (endCommand(serial))
                              handleCommandResult(result, verb, echo);
                      });
}

void ServerController::handleCommandResult(const CommandResult& result, const QString& verb,
                                           const QString& echo)
{
    setLog(CommandLine::resultEntry(echo, result),
           result.exitCode == 0 ? LogStatus::success : LogStatus::error);
    Q_EMIT ownCommandFinished(ownServerCommand(verb), result.exitCode, result.output);
    refreshStatus();
}

std::pair<std::shared_ptr<ProcessRunner::RunControl>, quint64>
ServerController::beginCommand(const QString& runningText, const QString& echo)
{
    m_commandControl = std::make_shared<ProcessRunner::RunControl>();
    m_commandEcho = echo;
    m_runningText = runningText;
    publish(m_isBusy, true, &ServerController::isBusyChanged);
    publish(m_busySince, QDateTime::currentDateTime(), &ServerController::busySinceChanged);
    setLog(runningText, LogStatus::neutral);
    return {m_commandControl, ++m_commandSerial};
}

bool ServerController::endCommand(quint64 serial)
{
    if (serial != m_commandSerial || !m_isBusy)
        return false;
    m_commandControl.reset();
    publish(m_isBusy, false, &ServerController::isBusyChanged);
    publish(m_busySince, QDateTime(), &ServerController::busySinceChanged);
    return true;
}

void ServerController::cancelCommand()
{
    if (m_passwordWaitSince.isValid()) {
        dropCommandsWaitingForPassword();
        setLog(tr("Cancelled while waiting for the password. Nothing was run."), LogStatus::neutral);
        return;
    }
    if (!m_isBusy || !m_commandControl)
        return;
    switch (m_commandControl->cancel()) {
    case ProcessRunner::RunControl::CancelOutcome::ended: {
        const qint64 seconds = qMax<qint64>(0, m_busySince.secsTo(QDateTime::currentDateTime()));
        // Its result, when it comes, belongs to a command that is over.
        endCommand(m_commandSerial);
        ++m_commandSerial;
        const CommandResult cancelled{cancelledText(seconds), SIGKILL, CommandResult::End::bySignal};
        setLog(CommandLine::resultEntry(m_commandEcho, cancelled), LogStatus::neutral);
        refreshStatus();
        break;
    }
    case ProcessRunner::RunControl::CancelOutcome::notPermitted:
        setLog(m_runningText +
                   tr("It runs as administrator and cannot be cancelled from here. Still waiting for it to "
                      "finish.") +
                   u'\n',
               LogStatus::neutral);
        break;
    case ProcessRunner::RunControl::CancelOutcome::notRunning:
        break; // it has just ended: its result is on its way
    }
}
