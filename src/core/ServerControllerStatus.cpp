// The Database Server: deciding the status, the refresh timer, and START/STOP/RESTART SERVER.

#include "CommandLine.h"
#include "FileChecks.h"
#include "FmsadminTask.h"
#include "ServerController.h"

#include <QTimer>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

constexpr int refreshIntervalMs = 5000;
constexpr std::chrono::milliseconds defaultListingTimeout{60000};

QString secondsText(qint64 seconds)
{
    return QString::number(seconds) + (seconds == 1 ? u" second"_s : u" seconds"_s);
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

CommandResult ServerController::processCheck(const QString& name) const
{
    return ProcessRunner::runQuietly(m_tools.pgrep, {u"-x"_s, name}, processCheckTimeout);
}

namespace {

// What one pgrep run says: whether the process runs, nothing when it gave no answer in time, or
// why it could not tell.
struct ProcessCheckAnswer {
    std::optional<bool> running;
    QString problem;
};

ProcessCheckAnswer readProcessCheck(const CommandResult& result)
{
    using End = CommandResult::End;
    if (result.end == End::exited && (result.exitCode == 0 || result.exitCode == 1))
        return {result.exitCode == 0, {}};
    if (result.end == End::timedOut)
        return {};
    if (result.end == End::exited || result.end == End::bySignal)
        return {std::nullopt, u"pgrep: "_s + CommandLine::endingText(result)};
    return {std::nullopt, result.output};
}

} // namespace

void ServerController::refreshStatus()
{
    // Helper first. The check runs on the GUI thread so the status is known when this returns;
    // a check that does not answer in time keeps the previous status (and its time) until the
    // next refresh, rather than holding the window. A pgrep that cannot run or fails says nothing
    // about the server: the status is unknown, and why is logged once, not on every refresh.
    const ProcessCheckAnswer helper = readProcessCheck(processCheck(m_tools.helperProcessName));
    const ProcessCheckAnswer server = helper.problem.isEmpty() && helper.running
                                          ? readProcessCheck(processCheck(m_tools.databaseProcessName))
                                          : ProcessCheckAnswer{};
    const QString problem = !helper.problem.isEmpty() ? helper.problem : server.problem;
    if (!problem.isEmpty()) {
        publish(m_status, ServerStatus::unknown, &ServerController::statusChanged);
        publish(m_lastChecked, QDateTime::currentDateTime(), &ServerController::lastCheckedChanged);
        if (problem != m_processCheckProblem)
            setLog(tr("The server's status cannot be checked: %1").arg(problem), LogStatus::error);
        m_processCheckProblem = problem;
    }
    const std::optional<bool> helperRunning = problem.isEmpty() ? helper.running : std::nullopt;
    const std::optional<bool> serverRunning = helperRunning ? server.running : std::nullopt;
    if (helperRunning && serverRunning) {
        m_processCheckProblem.clear();
        ServerStatus decided = ServerStatus::unknown;
        if (*serverRunning)
            decided = ServerStatus::running;
        else if (*helperRunning)
            decided = ServerStatus::stopped;
        else if (isExecutableFile(m_fmsadminPath))
            decided = ServerStatus::serviceOffline;
        publish(m_status, decided, &ServerController::statusChanged);
        publish(m_lastChecked, QDateTime::currentDateTime(), &ServerController::lastCheckedChanged);
    }

    // A store that could not be read is asked again; what needs the password waits for it.
    loadPassword();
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
    const auto [control, serial] = beginCommand(u"Running: fmsadmin "_s + verb + u" SERVER ...\n"_s, echo);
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
    if (!m_isBusy || !m_commandControl)
        return;
    switch (m_commandControl->cancel()) {
    case ProcessRunner::RunControl::CancelOutcome::ended: {
        const qint64 seconds = qMax<qint64>(0, m_busySince.secsTo(QDateTime::currentDateTime()));
        // Its result, when it comes, belongs to a command that is over.
        endCommand(m_commandSerial);
        ++m_commandSerial;
        const CommandResult cancelled{u"Cancelled after "_s + secondsText(seconds) + u'.', SIGKILL,
                                      CommandResult::End::bySignal};
        setLog(CommandLine::resultEntry(m_commandEcho, cancelled), LogStatus::neutral);
        refreshStatus();
        break;
    }
    case ProcessRunner::RunControl::CancelOutcome::notPermitted:
        setLog(m_runningText + u"It runs as administrator and cannot be cancelled from here. "
                               "Still waiting for it to finish.\n"_s,
               LogStatus::neutral);
        break;
    case ProcessRunner::RunControl::CancelOutcome::notRunning:
        break; // it has just ended: its result is on its way
    }
}
