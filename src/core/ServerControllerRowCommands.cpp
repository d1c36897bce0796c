// The changes that act on one row of a sheet (a database, a client, a component, a schedule) or
// on a whole sheet (a message): each limited in time and cancellable, so a tool that never answers
// cannot leave its busy marker set for the session.

#include "CommandLine.h"
#include "FmsadminTask.h"
#include "ServerController.h"

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds defaultRowCommandTimeout{120'000};

} // namespace

std::chrono::milliseconds ServerController::rowCommandTimeout()
{
    static const std::chrono::milliseconds timeout = [] {
        bool ok = false;
        const qint64 ms = qEnvironmentVariable("VANTOREL_ROW_COMMAND_TIMEOUT_MS").toLongLong(&ok);
        return ok && ms > 0 ? std::chrono::milliseconds(ms) : defaultRowCommandTimeout;
    }();
    return timeout;
}

QDateTime ServerController::rowCommandSince(RowGroup group) const
{
    const auto found = m_rowRuns.constFind(group);
    return found == m_rowRuns.cend() ? QDateTime() : found->since;
}

std::pair<std::shared_ptr<ProcessRunner::RunControl>, quint64>
ServerController::beginRowCommand(RowGroup group, const QString& echo,
                                  std::function<void(const CommandResult&)> onCancelled)
{
    auto control = std::make_shared<ProcessRunner::RunControl>();
    const quint64 serial = ++m_rowSerial;
    m_rowRuns.insert(group, {control, QDateTime::currentDateTime(), serial, echo, std::move(onCancelled)});
    Q_EMIT rowCommandsChanged();
    Q_EMIT changed();
    return {control, serial};
}

bool ServerController::endRowCommand(RowGroup group, quint64 serial)
{
    const auto found = m_rowRuns.find(group);
    if (found == m_rowRuns.end() || found->serial != serial)
        return false;
    m_rowRuns.erase(found);
    Q_EMIT rowCommandsChanged();
    Q_EMIT changed();
    return true;
}

ProcessRunner::RunOptions
ServerController::rowCommandOptions(const std::shared_ptr<ProcessRunner::RunControl>& control,
                                    std::chrono::milliseconds extra) const
{
    return {ProcessRunner::RunKind::changes, rowCommandTimeout() + extra, control, u"fmsadmin"_s};
}

void ServerController::cancelRowCommand(RowGroup group)
{
    const auto found = m_rowRuns.find(group);
    if (found == m_rowRuns.end())
        return;
    // fmsadmin runs as this user, so the system always lets it be ended; when it has just ended
    // on its own, its real result is on its way and is reported instead.
    if (found->control->cancel() != ProcessRunner::RunControl::CancelOutcome::ended)
        return;
    const qint64 seconds = qMax<qint64>(0, found->since.secsTo(QDateTime::currentDateTime()));
    const RowRun run = *found;
    endRowCommand(group, run.serial);
    const CommandResult cancelled{tr("Cancelled after %n s.", nullptr, int(seconds)), SIGKILL,
                                  CommandResult::End::bySignal};
    if (run.onCancelled)
        run.onCancelled(cancelled);
}
