// The server's component processes: which run, their commands, and their auto-restart options.

#include "AutoRestartParser.h"
#include "CommandLine.h"
#include "FileChecks.h"
#include "FmsadminTask.h"
#include "ServerController.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// One more listing this long after a process command, when the component has had time to settle.
constexpr int followUpListingMs = 3000;

// Moves both ends inwards and copies what is left. "  httpd" followed by a tab has 8 characters:
// begin stops at 2, end at 7, and the 5 characters between them are returned. Text of blanks alone
// gives an empty string, and spaces inside a name stay.
QString trimSpacesAndTabs(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.sliced(begin, end - begin).toString();
}

// `name` is empty for the system's own tools, which are named by their file names.
ProcessRunner::RunOptions readOptions(const QString& name = u"fmsadmin"_s)
{
    return {ProcessRunner::RunKind::reads, ServerController::listingTimeout(), nullptr, name};
}

// The executable names of a successful listing (the title line included); none when it failed.
std::optional<QSet<QString>> listRunningNames(const QString& ps, const QStringList& arguments)
{
    // This call blocks until the tool ends or its limit passes, so the function belongs on a
    // background thread, where refreshProcessStates runs it.
    const CommandResult result = ProcessRunner::runProcess(ps, arguments, readOptions({}));
    if (result.exitCode != 0)
        return std::nullopt;
    // A set, because several processes may share one executable name and only its presence
    // matters. An empty set would mean that nothing runs; a failed listing returns no set at all,
    // so the two are not confused.
    QSet<QString> names;
    for (const QStringView line : QStringView(result.output).split(u'\n', Qt::SkipEmptyParts))
        names.insert(trimSpacesAndTabs(line));
    return names;
}

// "Start Admin Server: done.", or "Start Admin Server failed: %2" with the reason still to fill in.
QString processVerbText(const QString& verb, const QString& name, bool done)
{
    // In the failure texts only the name is filled in here: arg replaces the lowest marker, %1,
    // and leaves %2 for the caller's second arg. A caller that passes false must therefore add the
    // reason. Any verb other than STOP and RESTART gets the start wording.
    if (verb == u"STOP"_s)
        return done ? ServerController::tr("Stop %1: done.").arg(name)
                    : ServerController::tr("Stop %1 failed: %2").arg(name);
    if (verb == u"RESTART"_s)
        return done ? ServerController::tr("Restart %1: done.").arg(name)
                    : ServerController::tr("Restart %1 failed: %2").arg(name);
    return done ? ServerController::tr("Start %1: done.").arg(name)
                : ServerController::tr("Start %1 failed: %2").arg(name);
}

// "Start Admin Server", as a cancelled command is named.
QString processVerbTitle(const QString& verb, const QString& name)
{
    // The verbs are told apart as in processVerbText, with the same fallback to the start wording,
    // so a cancelled command and a finished one are named alike.
    if (verb == u"STOP"_s)
        return ServerController::tr("Stop %1").arg(name);
    if (verb == u"RESTART"_s)
        return ServerController::tr("Restart %1").arg(name);
    return ServerController::tr("Start %1").arg(name);
}

// What the background read brings back in one piece. Both members can be filled at once, when some
// components answered and another did not.
struct AutoRestartRead {
    QMap<QString, bool> settings;
    // Holds one reason only: a later failure replaces an earlier one.
    std::optional<QString> failure;
};

} // namespace

// Runs ps in the background and publishes the names it found. The two flags keep one listing
// running and remember that another is wanted: three requests during a listing lead to one more
// listing, not three.
void ServerController::refreshProcessStates()
{
    // One listing at a time: a ps that hangs must not gather a thread and a child per refresh.
    // A request meanwhile is kept, so a listing asked for after a change still starts after it.
    if (m_isListingProcesses) {
        m_processListingPending = true;
        return;
    }
    m_isListingProcesses = true;
    // The listing about to start answers whatever was asked before it, so the request is cleared
    // here and only later ones count.
    m_processListingPending = false;
    // The background work gets copies of the settings and does not touch the controller from its
    // thread.
    const QString ps = m_tools.ps;
    const QStringList arguments = m_tools.psArguments;
    BackgroundTask::run(
        this, [ps, arguments] { return listRunningNames(ps, arguments); },
        [this](const std::optional<QSet<QString>>& names) {
            // Cleared before the pending request is looked at; the repeated call would otherwise
            // see a listing in progress and only set the pending flag again.
            m_isListingProcesses = false;
            // After a failed listing the last known names stay, so one failed ps does not turn all
            // states to unknown.
            if (names)
                publish(m_runningProcessNames, names, &ServerController::runningProcessNamesChanged);
            if (m_processListingPending)
                refreshProcessStates();
        });
}

// Gives three answers. Without names to look for, or before the first successful listing, the
// state is unknown and not "stopped". Otherwise one matching name is enough: with two names of
// which only the second is listed, the answer is true.
std::optional<bool> ServerController::isRunning(const ServerProcess& process) const
{
    if (process.processNames.isEmpty() || !m_runningProcessNames)
        return std::nullopt;
    for (const QString& name : process.processNames) {
        if (m_runningProcessNames->contains(name))
            return true;
    }
    return false;
}

// Carries out one verb for one component, and shares the busy ID with setAutoRestart so that the
// two never run together. The process is captured by value because the retry and the result come
// after the caller's reference may have ended. The checks run again on a retry, so a request that
// waited is dropped if another command has started meanwhile.
void ServerController::runProcessCommand(const QString& verb, const ServerProcess& process)
{
    if (m_busyProcessID)
        return;
    if (!isExecutableFile(m_fmsadminPath)) {
        publish(m_processMessage, CommandLine::notFoundMessage(m_fmsadminPath),
                &ServerController::processMessageChanged);
        publish(m_processMessageIsError, true, &ServerController::processMessageIsErrorChanged);
        return;
    }
    if (!whenCredentialsKnown(
            {}, [this, verb, process] { runProcessCommand(verb, process); },
            [this] { refuseWithoutPassword(true); }))
        return;
    publish(m_busyProcessID, process.id, &ServerController::busyProcessIDChanged);
    // The message of the previous command is removed, so it cannot be taken for the outcome of
    // this one.
    publish(m_processMessage, std::nullopt, &ServerController::processMessageChanged);

    const FmsadminCommand command = FmsadminCommands::component(verb, process.id, credentials());
    // This callback and the result below are the two ways the command can end; each must release
    // the busy ID, or no further process command could start.
    const auto [control, serial] = beginRowCommand(
        RowGroup::process, command.echo(), [this, verb, process](const CommandResult& result) {
            processCommandCancelled(result, processVerbTitle(verb, process.name),
                                    u"fmsadmin "_s + verb + u' ' + process.id);
        });
    FmsadminTask::run(this, m_fmsadminPath, command, rowCommandOptions(control),
                      [this, verb, process, serial](const CommandResult& result) {
                          if (endRowCommand(RowGroup::process, serial))
                              handleProcessCommandResult(result, verb, process);
                      });
}

// Ends a row for both process commands and auto-restart changes; the caller supplies the wording.
// A cancelled command is not shown as an error, and the status is read again because the tool may
// already have acted before it was stopped.
void ServerController::processCommandCancelled(const CommandResult& cancelled, const QString& what,
                                               const QString& echo)
{
    publish(m_busyProcessID, std::nullopt, &ServerController::busyProcessIDChanged);
    publish(m_processMessage, what + u": "_s + cancelled.output, &ServerController::processMessageChanged);
    publish(m_processMessageIsError, false, &ServerController::processMessageIsErrorChanged);
    setLog(CommandLine::resultEntry(echo, cancelled), LogStatus::neutral);
    refreshStatus();
}

void ServerController::handleProcessCommandResult(const CommandResult& result, const QString& verb,
                                                  const ServerProcess& process)
{
    const QString& output = result.output;
    const int code = result.exitCode;
    publish(m_busyProcessID, std::nullopt, &ServerController::busyProcessIDChanged);

    QString message;
    bool isError = false;
    // The exit code is tested first, so the search for the error number matters only when the
    // command failed. A start refused with that number gives "already running" and leaves isError
    // false; any other failure gives the verb's text with the reason.
    if (code == 0) {
        message = processVerbText(verb, process.name, true);
    } else if (output.contains(u"10006"_s)) {
        // fmsadmin's "already running" error: the wish is already met.
        message = tr("%1: already running.").arg(process.name);
    } else {
        // The first arg call, inside processVerbText, has used up %1, so this one fills %2 with
        // the reason.
        message = processVerbText(verb, process.name, false).arg(CommandLine::firstLineOrEnding(result));
        isError = true;
    }
    publish(m_processMessage, message, &ServerController::processMessageChanged);
    publish(m_processMessageIsError, isError, &ServerController::processMessageIsErrorChanged);
    setLog(CommandLine::resultEntry(u"fmsadmin "_s + verb + u' ' + process.id, result),
           code == 0 ? LogStatus::success : LogStatus::error);

    // The status is read right away and the process list once more after 3000 ms, since a
    // component may still be starting or stopping when the tool returns. The timer is bound to the
    // controller and does not fire once that is destroyed.
    refreshStatus();
    // Precise: a coarse timer may fire up to 5% early, before the component has had its time.
    QTimer::singleShot(followUpListingMs, Qt::PreciseTimer, this, &ServerController::refreshProcessStates);
}

void ServerController::refreshAutoRestartSettings()
{
    if (!isExecutableFile(m_fmsadminPath) || m_status == ServerStatus::serviceOffline)
        return;
    // No refusal is given: if the password cannot be read, the request is dropped and the settings
    // already shown stay.
    if (!whenCredentialsKnown(u"AUTORESTART"_s, [this] { refreshAutoRestartSettings(); }))
        return;

    // Path, credentials and IDs are copied here, so the loop in the background uses one consistent
    // set even if the settings change while it runs.
    const QString path = m_fmsadminPath;
    const FmsadminCredentials credentials = this->credentials();
    QStringList ids;
    for (const ServerProcess& process : managedProcesses()) {
        if (process.supportsAutoRestart)
            ids << process.id;
    }
    BackgroundTask::run(
        this,
        [path, credentials, ids] {
            AutoRestartRead read;
            // The components are asked one after another, each with its own time limit, so with
            // three that do not answer the whole read can take three limits. A failure does not
            // end the loop.
            for (const QString& id : ids) {
                const CommandResult result = FmsadminTask::runNow(
                    path, FmsadminCommands::readAutoRestart(id, credentials), readOptions());
                // Exit code 0 with text that cannot be parsed counts as a failure as well: the
                // component gets no entry, rather than a guessed "off".
                const std::optional<bool> value =
                    result.exitCode == 0 ? parseAutoRestart(result.output) : std::nullopt;
                if (value)
                    read.settings.insert(id, *value);
                else
                    read.failure = CommandLine::firstLineOrEnding(result);
            }
            return read;
        },
        [this](const AutoRestartRead& read) { applyAutoRestartSettings(read.settings, read.failure); });
}

void ServerController::applyAutoRestartSettings(const QMap<QString, bool>& settings,
                                                const std::optional<QString>& failure)
{
    // Merged into the known settings instead of replacing them, so a component that did not answer
    // keeps its last value. Known A on and B off, with B now read as on, gives A on and B on.
    QMap<QString, bool> merged = m_autoRestartSettings;
    merged.insert(settings);
    publish(m_autoRestartSettings, std::move(merged), &ServerController::autoRestartSettingsChanged);
    // The message is touched only on failure; a successful read leaves the text of the last
    // command in place.
    if (failure) {
        publish(m_processMessage, tr("Could not read auto-restart setting: %1").arg(*failure),
                &ServerController::processMessageChanged);
        publish(m_processMessageIsError, true, &ServerController::processMessageIsErrorChanged);
    }
}

// Changes the option and then reads it back within one background task, so the value shown is the
// one the server reports. Both steps share one busy period.
void ServerController::setAutoRestart(const ServerProcess& process, bool enabled)
{
    if (m_busyProcessID || !isExecutableFile(m_fmsadminPath))
        return;
    if (!whenCredentialsKnown(
            {}, [this, process, enabled] { setAutoRestart(process, enabled); },
            [this] { refuseWithoutPassword(true); }))
        return;
    publish(m_busyProcessID, process.id, &ServerController::busyProcessIDChanged);
    publish(m_processMessage, std::nullopt, &ServerController::processMessageChanged);

    const QString flag = enabled ? u"ON"_s : u"OFF"_s;
    const auto [control, serial] = beginRowCommand(
        RowGroup::process, u"fmsadmin AUTORESTART "_s + process.id + u' ' + flag,
        [this, process, flag](const CommandResult& result) {
            processCommandCancelled(result, ServerController::tr("Auto-restart for %1").arg(process.name),
                                    u"fmsadmin AUTORESTART "_s + process.id + u' ' + flag);
            // A cancelled change may or may not have been applied, and its own read-back is not
            // used once the row has ended, so the settings are read afresh.
            refreshAutoRestartSettings();
        });
    // These options, tied to the row's control, apply to the change only; the read-back takes the
    // plain listing options.
    const ProcessRunner::RunOptions changeLimit = rowCommandOptions(control);
    const QString path = m_fmsadminPath;
    // Both commands are built before the task starts, so they carry the same credentials and the
    // background work needs nothing from the controller.
    const FmsadminCommand change = FmsadminCommands::setAutoRestart(process.id, enabled, credentials());
    const FmsadminCommand read = FmsadminCommands::readAutoRestart(process.id, credentials());
    struct Outcome {
        CommandResult change;
        // Stays empty when the read-back failed or could not be parsed, which is different from a
        // confirmed "off".
        std::optional<bool> confirmed;
    };
    BackgroundTask::run(
        this,
        [path, change, read, changeLimit] {
            Outcome outcome;
            outcome.change = FmsadminTask::runNow(path, change, changeLimit);
            // Read the option back whatever the change gave: it is the truth the checkbox shows.
            const CommandResult readBack = FmsadminTask::runNow(path, read, readOptions());
            if (readBack.exitCode == 0)
                outcome.confirmed = parseAutoRestart(readBack.output);
            return outcome;
        },
        [this, flag, process, serial](const Outcome& outcome) {
            // When the row has already ended, the whole outcome is dropped, the confirmed value
            // included.
            if (endRowCommand(RowGroup::process, serial))
                handleAutoRestartResult(outcome.change, flag, outcome.confirmed, process);
        });
}

void ServerController::handleAutoRestartResult(const CommandResult& change, const QString& flag,
                                               std::optional<bool> confirmed, const ServerProcess& process)
{
    const int code = change.exitCode;
    publish(m_busyProcessID, std::nullopt, &ServerController::busyProcessIDChanged);
    // Stored whether or not the change succeeded, so the checkbox returns to the server's value
    // after a failed change. Without a confirmed value the old setting stays.
    if (confirmed) {
        QMap<QString, bool> settings = m_autoRestartSettings;
        settings.insert(process.id, *confirmed);
        publish(m_autoRestartSettings, std::move(settings), &ServerController::autoRestartSettingsChanged);
    }

    if (code == 0) {
        // The read-back outranks the request: asked for ON but read back as off, the message says
        // "off". Only without a read-back is the requested flag taken as the result.
        const bool on = confirmed ? *confirmed : flag == u"ON"_s;
        publish(m_processMessage,
                on ? tr("Auto-restart for %1: on.").arg(process.name)
                   : tr("Auto-restart for %1: off.").arg(process.name),
                &ServerController::processMessageChanged);
        publish(m_processMessageIsError, false, &ServerController::processMessageIsErrorChanged);
    } else {
        // The two-argument form of arg fills both markers in one pass, so a percent sign with a
        // digit in the name is not taken for a marker.
        publish(m_processMessage,
                tr("Setting auto-restart for %1 failed: %2")
                    .arg(process.name, CommandLine::firstLineOrEnding(change)),
                &ServerController::processMessageChanged);
        publish(m_processMessageIsError, true, &ServerController::processMessageIsErrorChanged);
    }
    setLog(CommandLine::resultEntry(u"fmsadmin AUTORESTART "_s + process.id + u' ' + flag, change),
           code == 0 ? LogStatus::success : LogStatus::error);
}
