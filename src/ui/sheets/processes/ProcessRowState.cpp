/*
 * Works out, from plain values, what a process row shows and which of its controls respond, and
 * words the question asked before a command. Nothing here keeps state or touches a widget.
 * processRowState() combines the other rules: canControl() feeds processActionsEnabled(), whose
 * result is then narrowed for each button by the running state. An empty `running` means the state
 * is not known, which is different from stopped throughout.
 */
#include "ProcessRowState.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

QString capitalised(const QString& verb)
{
    // "RESTART" and "restart" both become "Restart".
    return verb.left(1).toUpper() + verb.mid(1).toLower();
}

} // namespace

bool canControl(bool fmsadminExecutable, ServerStatus status)
{
    return fmsadminExecutable && status != ServerStatus::serviceOffline && status != ServerStatus::unknown;
}

QString processStatusText(const ServerProcess& process, std::optional<bool> running)
{
    // Tested before `running`, so a process without process names gets this text whatever
    // `running` holds.
    if (process.processNames.isEmpty())
        return QCoreApplication::translate("ProcessRowState", "Status unavailable");
    if (!running)
        return QCoreApplication::translate("ProcessRowState", "Unknown");
    return *running ? QCoreApplication::translate("ProcessRowState", "Running")
                    : QCoreApplication::translate("ProcessRowState", "Stopped");
}

bool processActionsEnabled(bool canControl, bool anyBusy, const ServerProcess& process,
                           std::optional<bool> running)
{
    // With process names and no listing yet, all the buttons stay off. Without process names there
    // is no listing to wait for, so an empty `running` does not block them.
    const bool waitingForListing = !running && !process.processNames.isEmpty();
    return canControl && !anyBusy && !waitingForListing;
}

ProcessRowState processRowState(const ServerProcess& process, std::optional<bool> running,
                                const ProcessListContext& context)
{
    const bool control = canControl(context.fmsadminExecutable, context.status);
    const bool anyBusy = context.busyProcessID.has_value();
    const bool actions = processActionsEnabled(control, anyBusy, process, running);

    ProcessRowState row;
    // An empty optional equals neither true nor false. Unknown therefore gives no green dot here,
    // yet passes both `!=` tests below, which leaves Start, Stop and Restart all offered.
    row.running = running == true;
    row.statusText = processStatusText(process, running);
    row.busy = context.busyProcessID == process.id;
    row.startEnabled = actions && running != true;
    row.stopEnabled = actions && running != false;
    row.restartEnabled = actions && running != false;
    row.showsAutoRestart = process.supportsAutoRestart;
    if (row.showsAutoRestart) {
        // Looked up with constFind() because an option not read yet must differ from one that is
        // off: both show an empty box, but only the one that was read can be changed. `known` also
        // keeps the end iterator from being dereferenced.
        const auto setting = context.autoRestartSettings.constFind(process.id);
        const bool known = setting != context.autoRestartSettings.cend();
        row.autoRestartChecked = known && *setting;
        row.autoRestartEnabled = control && !anyBusy && known;
    }
    return row;
}

ProcessConfirmation processConfirmation(const PendingProcessAction& action)
{
    const QString verb = capitalised(action.verb);
    const QString message =
        action.process.id == u"ADMINSERVER"_s
            ? QCoreApplication::translate(
                  "ProcessRowState",
                  "The Admin Console, and fmsadmin commands that need it (such as the client "
                  "list in this app), may be unavailable until the Admin Server is running "
                  "again.")
            : QCoreApplication::translate(
                  "ProcessRowState", "Services that depend on it are unavailable until it is running again.");
    if (action.verb.compare(u"STOP"_s, Qt::CaseInsensitive) == 0)
        return {QCoreApplication::translate("ProcessRowState", "Stop %1?").arg(action.process.name), message,
                QCoreApplication::translate("ProcessRowState", "Stop")};
    if (action.verb.compare(u"RESTART"_s, Qt::CaseInsensitive) == 0)
        return {QCoreApplication::translate("ProcessRowState", "Restart %1?").arg(action.process.name),
                message, QCoreApplication::translate("ProcessRowState", "Restart")};
    // Any other verb is put together from its own text: "PAUSE" for Admin Server would ask "Pause
    // Admin Server?".
    return {verb + u' ' + action.process.name + u'?', message, verb};
}

QString processMessageLine(const std::optional<QString>& message)
{
    return message ? *message : u" "_s;
}
