// The server's schedules: their table, running one now, switching one on or off.

#include "ClientTableParser.h"
#include "CommandLine.h"
#include "FileChecks.h"
#include "FmsadminTask.h"
#include "ScheduleTable.h"
#include "ServerController.h"

using namespace Qt::StringLiterals;

// Switching on lists at once instead of waiting for the next refreshStatus(), which lists again on
// each pass while the flag is set. Switching off leaves the last table as it is.
void ServerController::setWatchSchedules(bool value)
{
    publish(m_watchSchedules, value, &ServerController::watchSchedulesChanged);
    if (value)
        refreshSchedules();
}

void ServerController::refreshSchedules()
{
    // Schedules belong to the Admin Server, which answers while the Database Server is stopped.
    if (m_status == ServerStatus::serviceOffline || m_username.isEmpty()) {
        m_scheduleColumns.clear();
        m_schedules.clear();
        publish(m_scheduleListFailure, std::nullopt, &ServerController::schedulesChanged);
        return;
    }
    if (!isExecutableFile(m_fmsadminPath))
        return;
    // Only one listing runs at a time. However many calls arrive during it, they leave a single
    // request behind: three calls give one more listing, not three.
    if (m_isFetchingSchedules) {
        // A listing in flight may predate a command that just ended: list once more after it.
        m_listSchedulesAgain = true;
        return;
    }
    if (!whenCredentialsKnown(u"LIST SCHEDULES -s"_s, [this] { refreshSchedules(); }))
        return;
    // Raised only once the credentials are known. Raised before that check, it would make the
    // repeated call take the branch above and wait for a listing that was never started.
    m_isFetchingSchedules = true;
    const ProcessRunner::RunOptions options{ProcessRunner::RunKind::reads, listingTimeout(), nullptr,
                                            u"fmsadmin"_s};
    FmsadminTask::run(this, m_fmsadminPath, FmsadminCommands::listSchedules(credentials()), options,
                      [this](const CommandResult& result) { handleScheduleListResult(result); });
}

void ServerController::handleScheduleListResult(const CommandResult& result)
{
    // Lowered before anything else, since refreshSchedules() would otherwise take its own finished
    // listing for one in flight. The exchange clears the request as it reads it, so the repeat
    // does not ask for yet another, and the outdated result is dropped unread.
    m_isFetchingSchedules = false;
    if (std::exchange(m_listSchedulesAgain, false)) {
        refreshSchedules();
        return;
    }
    ClientTable table;
    if (result.exitCode == 0)
        table = ClientTableParser::parseHeadedTable(result.output, ScheduleTable::knownTitles());
    // An error, or a layout without an ID column: the tool's own words are shown instead.
    std::optional<QString> failure;
    // After a non-zero exit the table is still the empty default. A zero exit with an unknown
    // layout is also a failure, and the table is emptied so that no half-understood rows stay
    // beside the message.
    if (result.exitCode != 0 || !ScheduleTable::isScheduleTable(table.header)) {
        const QString text = result.output.trimmed();
        failure = text.isEmpty() ? CommandLine::firstLineOrEnding(result) : text;
        table = {};
    }
    // Columns and rows are replaced before schedulesChanged is handed to publish, so a slot that
    // reads them on that signal finds the new table.
    m_scheduleColumns = std::move(table.header);
    m_schedules = std::move(table.rows);
    publish(m_scheduleListFailure, failure, &ServerController::schedulesChanged);
}

void ServerController::runSchedule(const QString& schedule)
{
    if (!whenCredentialsKnown(
            {}, [this, schedule] { runSchedule(schedule); }, [this] { refuseWithoutPassword(false); }))
        return;
    runScheduleCommand(schedule, FmsadminCommands::runSchedule(schedule, credentials()));
}

void ServerController::setScheduleEnabled(const QString& schedule, bool enabled)
{
    if (!whenCredentialsKnown(
            {}, [this, schedule, enabled] { setScheduleEnabled(schedule, enabled); },
            [this] { refuseWithoutPassword(false); }))
        return;
    runScheduleCommand(schedule, enabled ? FmsadminCommands::enableSchedule(schedule, credentials())
                                         : FmsadminCommands::disableSchedule(schedule, credentials()));
}

// Common path of run, enable and disable. It checks for a busy schedule itself, because another
// command may have started while the caller waited for credentials. A second one would replace the
// entry under RowGroup::schedule, and the first could then neither be cancelled nor report its
// result.
void ServerController::runScheduleCommand(const QString& schedule, const FmsadminCommand& command)
{
    if (m_busyScheduleID || schedule.isEmpty())
        return;
    if (!isExecutableFile(m_fmsadminPath)) {
        setLog(CommandLine::notFoundMessage(m_fmsadminPath), LogStatus::error);
        return;
    }
    publish(m_busyScheduleID, schedule, &ServerController::busyScheduleIDChanged);
    const QString echo = command.echo();
    // Ends the command for both outcomes, a real result and a cancellation: the busy marker goes,
    // the log gets the entry and the table is listed again.
    const auto finish = [this, echo](const CommandResult& result, LogStatus status) {
        publish(m_busyScheduleID, std::nullopt, &ServerController::busyScheduleIDChanged);
        setLog(CommandLine::resultEntry(echo, result), status);
        refreshSchedules();
    };
    const auto [control, serial] =
        beginRowCommand(RowGroup::schedule, echo,
                        [finish](const CommandResult& result) { finish(result, LogStatus::neutral); });
    // endRowCommand() is true only while this run is still registered, so finish runs once. If run
    // 7 is cancelled and run 8 started, the late result of 7 finds serial 8, is ignored and leaves
    // 8 busy.
    FmsadminTask::run(this, m_fmsadminPath, command, rowCommandOptions(control),
                      [this, finish, serial](const CommandResult& result) {
                          if (endRowCommand(RowGroup::schedule, serial))
                              finish(result, result.exitCode == 0 ? LogStatus::success : LogStatus::error);
                      });
}
