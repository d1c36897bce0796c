// The hosted databases one by one: their table with its states, opening, closing, pausing and
// resuming one, and messages to the connected clients.

#include "ClientTableParser.h"
#include "CommandLine.h"
#include "DatabaseTable.h"
#include "FileChecks.h"
#include "FmsadminTask.h"
#include "ServerController.h"

using namespace Qt::StringLiterals;

// Switching the watch on lists at once instead of waiting for the next refresh; switching it off
// leaves the last table published. refreshDatabases does not look at this flag, so a listing asked
// for after a database command runs either way.
void ServerController::setWatchDatabases(bool value)
{
    publish(m_watchDatabases, value, &ServerController::watchDatabasesChanged);
    if (value)
        refreshDatabases();
}

void ServerController::refreshDatabases()
{
    // Without a running server or a user name there is nothing to ask, so the table and any
    // earlier failure are both cleared rather than left to look current.
    if (m_status != ServerStatus::running || m_username.isEmpty()) {
        publish(m_databaseColumns, QStringList(), &ServerController::databaseColumnsChanged);
        publish(m_databases, QList<QStringList>(), &ServerController::databasesChanged);
        publish(m_databaseListFailure, std::nullopt, &ServerController::databaseListFailureChanged);
        return;
    }
    if (!isExecutableFile(m_fmsadminPath))
        return;
    if (m_isFetchingDatabases) {
        // A listing in flight may predate a command that just ended: list once more after it.
        m_listDatabasesAgain = true;
        return;
    }
    // The key makes a later refresh replace the one already waiting, so ten refreshes during an
    // unlock prompt leave one listing to run. The retry enters from the top and checks the
    // server's state again.
    if (!whenCredentialsKnown(u"LIST FILES -s"_s, [this] { refreshDatabases(); }))
        return;
    // Set only once the password is known. Set before the wait, it would make the retry take the
    // in-flight branch above, and no listing would ever start to clear it.
    m_isFetchingDatabases = true;

    const ProcessRunner::RunOptions options{ProcessRunner::RunKind::reads, listingTimeout(), nullptr,
                                            u"fmsadmin"_s};
    FmsadminTask::run(this, m_fmsadminPath, FmsadminCommands::listFilesDetailed(credentials()), options,
                      [this](const CommandResult& result) { handleDatabaseListResult(result); });
}

void ServerController::handleDatabaseListResult(const CommandResult& result)
{
    const QString& output = result.output;
    const int code = result.exitCode;
    // This has to be cleared before the repeat below: refreshDatabases would otherwise only note
    // another request and return.
    m_isFetchingDatabases = false;
    // Taking the request also resets it, so it causes one repeat. If a database is closed while a
    // listing runs, that listing's answer is dropped unseen and the table comes from the new one.
    if (std::exchange(m_listDatabasesAgain, false)) {
        refreshDatabases();
        return;
    }
    ClientTable table;
    if (code == 0)
        table = ClientTableParser::parseHeadedTable(output, DatabaseTable::knownTitles());
    // An error, or a version that prints no table: its own words are the most useful thing to show.
    std::optional<QString> failure;
    // Exit code 0 is not enough: the header must also be that of the database table. Output with
    // other words becomes the failure text as it stands, and blank output is replaced by how the
    // command ended. The table is then emptied, so rows never appear beside a failure.
    if (code != 0 || !DatabaseTable::isDatabaseTable(table.header)) {
        const QString text = output.trimmed();
        failure = text.isEmpty() ? CommandLine::firstLineOrEnding(result) : text;
        table = {};
    }
    publish(m_databaseColumns, std::move(table.header), &ServerController::databaseColumnsChanged);
    publish(m_databases, std::move(table.rows), &ServerController::databasesChanged);
    publish(m_databaseListFailure, failure, &ServerController::databaseListFailureChanged);
}

// The first call may only queue itself; once the password is known the retry calls this method
// again and passes the check. The empty key keeps each request as its own entry, so opening two
// databases while waiting does not replace the first by the second. If the store cannot be read,
// the refusal goes to the log.
void ServerController::openDatabase(const QString& database)
{
    if (!whenCredentialsKnown(
            {}, [this, database] { openDatabase(database); }, [this] { refuseWithoutPassword(false); }))
        return;
    runDatabaseCommand(database, FmsadminCommands::openDatabase(database, credentials()));
}

// All three arguments are captured by value, since the retry may run long after the caller has
// returned. A delay of 30 adds 30 seconds to the time the command is given; a delay of -5 adds
// none.
void ServerController::closeDatabase(const QString& database, const QString& message, int delaySeconds)
{
    if (!whenCredentialsKnown(
            {}, [this, database, message, delaySeconds] { closeDatabase(database, message, delaySeconds); },
            [this] { refuseWithoutPassword(false); }))
        return;
    // The tool may wait out the delay given to the users before it answers.
    runDatabaseCommand(database,
                       FmsadminCommands::closeDatabase(database, message, delaySeconds, credentials()),
                       std::chrono::seconds(qMax(0, delaySeconds)));
}

void ServerController::pauseDatabase(const QString& database)
{
    if (!whenCredentialsKnown(
            {}, [this, database] { pauseDatabase(database); }, [this] { refuseWithoutPassword(false); }))
        return;
    runDatabaseCommand(database, FmsadminCommands::pauseDatabase(database, credentials()));
}

void ServerController::resumeDatabase(const QString& database)
{
    if (!whenCredentialsKnown(
            {}, [this, database] { resumeDatabase(database); }, [this] { refuseWithoutPassword(false); }))
        return;
    runDatabaseCommand(database, FmsadminCommands::resumeDatabase(database, credentials()));
}

// One database command runs at a time, and the check stands here, after the password wait. If two
// requests waited together, the first retry sets the busy ID and the second returns here without
// running.
void ServerController::runDatabaseCommand(const QString& database, const FmsadminCommand& command,
                                          std::chrono::milliseconds extraTime)
{
    if (m_busyDatabaseID || database.isEmpty())
        return;
    if (!isExecutableFile(m_fmsadminPath)) {
        setLog(CommandLine::notFoundMessage(m_fmsadminPath), LogStatus::error);
        return;
    }
    publish(m_busyDatabaseID, database, &ServerController::busyDatabaseIDChanged);
    const QString echo = command.echo();
    // Shared by the callback given to beginRowCommand and by the tool's own result, so both ways
    // of ending release the busy ID. Both listings are refreshed after a failure too, because the
    // exit code alone does not tell what state the database is in now.
    const auto finish = [this, echo](const CommandResult& result, LogStatus status) {
        publish(m_busyDatabaseID, std::nullopt, &ServerController::busyDatabaseIDChanged);
        setLog(CommandLine::resultEntry(echo, result), status);
        refreshDatabases();
        refreshDatabaseCount();
    };
    const auto [control, serial] =
        beginRowCommand(RowGroup::database, echo,
                        [finish](const CommandResult& result) { finish(result, LogStatus::neutral); });
    FmsadminTask::run(this, m_fmsadminPath, command, rowCommandOptions(control, extraTime),
                      [this, finish, serial](const CommandResult& result) {
                          // The serial ties this result to the command that began it; when
                          // endRowCommand turns it down, nothing is logged or released a second
                          // time.
                          if (endRowCommand(RowGroup::database, serial))
                              finish(result, result.exitCode == 0 ? LogStatus::success : LogStatus::error);
                      });
}

void ServerController::sendMessage(const std::optional<QString>& clientID, const QString& message)
{
    // A message of blanks alone is dropped without a log entry. Otherwise the text is sent as
    // given: trimming serves this test only.
    if (m_isSendingMessage || message.trimmed().isEmpty())
        return;
    // Checked before the password wait, so a missing tool is reported at once and not after an
    // unlock prompt.
    if (!isExecutableFile(m_fmsadminPath)) {
        setLog(CommandLine::notFoundMessage(m_fmsadminPath), LogStatus::error);
        return;
    }
    if (!whenCredentialsKnown(
            {}, [this, clientID, message] { sendMessage(clientID, message); },
            [this] { refuseWithoutPassword(false); }))
        return;
    publish(m_isSendingMessage, true, &ServerController::isSendingMessageChanged);
    const FmsadminCommand command = FmsadminCommands::sendMessage(clientID, message, credentials());
    const QString echo = command.echo();
    // Sending changes neither table, so unlike the database commands this ending starts no
    // listing. It must clear the flag on both paths, or every later message would be turned away
    // by the first check.
    const auto finish = [this, echo](const CommandResult& result, LogStatus status) {
        publish(m_isSendingMessage, false, &ServerController::isSendingMessageChanged);
        setLog(CommandLine::resultEntry(echo, result), status);
    };
    const auto [control, serial] =
        beginRowCommand(RowGroup::message, echo,
                        [finish](const CommandResult& result) { finish(result, LogStatus::neutral); });
    FmsadminTask::run(this, m_fmsadminPath, command, rowCommandOptions(control),
                      [this, finish, serial](const CommandResult& result) {
                          if (endRowCommand(RowGroup::message, serial))
                              finish(result, result.exitCode == 0 ? LogStatus::success : LogStatus::error);
                      });
}
