// Connected clients and hosted databases: the two listings and client disconnection.

#include "ClientTableParser.h"
#include "CommandLine.h"
#include "FileChecks.h"
#include "FmsadminTask.h"
#include "ServerController.h"

using namespace Qt::StringLiterals;

namespace {

// Both count listings take their options from here, so they share one time limit and one tool
// name.
ProcessRunner::RunOptions listingOptions()
{
    return {ProcessRunner::RunKind::reads, ServerController::listingTimeout(), nullptr, u"fmsadmin"_s};
}

// What the figure's tooltip says when a listing gave no count: the tool's own first line, or that
// it did not answer in time.
QString listingError(const CommandResult& result)
{
    // Output equal to this placeholder holds no words of the tool, so the way the command ended is
    // told instead. The match is exact and has to follow the placeholder's spelling.
    if (result.output == u"(no output)"_s)
        return CommandLine::endingText(result);
    return CommandLine::firstLineOrEnding(result);
}

} // namespace

void ServerController::refreshClientCount()
{
    // Here the figure is unavailable for a plain reason, so the error is cleared along with the
    // count and table instead of explaining it.
    if (m_status != ServerStatus::running || m_username.isEmpty()) {
        publish(m_clientCount, std::nullopt, &ServerController::clientCountChanged);
        publish(m_clientColumns, QStringList(), &ServerController::clientColumnsChanged);
        publish(m_clients, QList<QStringList>(), &ServerController::clientsChanged);
        publish(m_clientCountError, std::nullopt, &ServerController::clientCountErrorChanged);
        return;
    }
    // A request during a running listing is dropped, not kept for later as refreshDatabases does.
    if (m_isFetchingClientCount || !isExecutableFile(m_fmsadminPath))
        return;
    // A store that cannot be read leaves the figure unavailable, saying why, until it can be.
    if (!whenCredentialsKnown(
            u"LIST CLIENTS"_s, [this] { refreshClientCount(); },
            [this] {
                // The reason is published before the count goes away. The columns and rows stay as
                // they were; only the figure and its explanation change.
                publish(m_clientCountError, passwordUnreadableText(),
                        &ServerController::clientCountErrorChanged);
                publish(m_clientCount, std::nullopt, &ServerController::clientCountChanged);
            }))
        return;
    // Raised after the password check, because a call that is only waiting must not block its own
    // retry at the in-flight test above.
    m_isFetchingClientCount = true;

    FmsadminTask::run(this, m_fmsadminPath, FmsadminCommands::listClients(credentials()), listingOptions(),
                      [this](const CommandResult& result) { handleClientCountResult(result); });
}

void ServerController::handleClientCountResult(const CommandResult& result)
{
    // Cleared first, before either way out, so a failed listing does not stop the next refresh.
    m_isFetchingClientCount = false;
    // A failed listing empties the table as well as the count, so old rows are not shown beside an
    // unavailable figure.
    if (result.exitCode != 0) {
        publish(m_clientColumns, QStringList(), &ServerController::clientColumnsChanged);
        publish(m_clients, QList<QStringList>(), &ServerController::clientsChanged);
        publish(m_clientCountError, listingError(result), &ServerController::clientCountErrorChanged);
        publish(m_clientCount, std::nullopt, &ServerController::clientCountChanged);
        return;
    }
    ClientTable table = ClientTableParser::parseClientTable(result.output);
    // Counted before the rows are moved out below; afterwards the table no longer reliably holds
    // them. The header is kept apart and not counted: three client rows give 3, and a listing
    // without rows gives 0, which differs from the empty value used for "not known".
    const int count = int(table.rows.size());
    publish(m_clientColumns, std::move(table.header), &ServerController::clientColumnsChanged);
    publish(m_clients, std::move(table.rows), &ServerController::clientsChanged);
    publish(m_clientCountError, std::nullopt, &ServerController::clientCountErrorChanged);
    publish(m_clientCount, count, &ServerController::clientCountChanged);
}

// Works like refreshClientCount but for a figure alone; the rows with their states come from
// refreshDatabases. Its waiting key differs from that method's, so the two listings can wait for
// the password side by side without one replacing the other.
void ServerController::refreshDatabaseCount()
{
    if (m_status != ServerStatus::running || m_username.isEmpty()) {
        publish(m_databaseCount, std::nullopt, &ServerController::databaseCountChanged);
        publish(m_databaseCountError, std::nullopt, &ServerController::databaseCountErrorChanged);
        return;
    }
    if (m_isFetchingDatabaseCount || !isExecutableFile(m_fmsadminPath))
        return;
    if (!whenCredentialsKnown(
            u"LIST FILES"_s, [this] { refreshDatabaseCount(); },
            [this] {
                publish(m_databaseCountError, passwordUnreadableText(),
                        &ServerController::databaseCountErrorChanged);
                publish(m_databaseCount, std::nullopt, &ServerController::databaseCountChanged);
            }))
        return;
    m_isFetchingDatabaseCount = true;

    FmsadminTask::run(this, m_fmsadminPath, FmsadminCommands::listFiles(credentials()), listingOptions(),
                      [this](const CommandResult& result) { handleDatabaseCountResult(result); });
}

void ServerController::handleDatabaseCountResult(const CommandResult& result)
{
    m_isFetchingDatabaseCount = false;
    // On failure the count becomes unknown rather than zero, since zero would say that the server
    // hosts nothing.
    if (result.exitCode != 0) {
        publish(m_databaseCountError, listingError(result), &ServerController::databaseCountErrorChanged);
        publish(m_databaseCount, std::nullopt, &ServerController::databaseCountChanged);
        return;
    }
    publish(m_databaseCountError, std::nullopt, &ServerController::databaseCountErrorChanged);
    publish(m_databaseCount, ClientTableParser::parseFileCount(result.output),
            &ServerController::databaseCountChanged);
}

// One client is disconnected at a time. The ID is marked only after the password wait, so several
// requests may be queued; the first retry marks its client and the others then return at the first
// check.
void ServerController::disconnectClient(const QString& id)
{
    if (m_disconnectingClientID || !isExecutableFile(m_fmsadminPath))
        return;
    if (!whenCredentialsKnown(
            {}, [this, id] { disconnectClient(id); }, [this] { refuseWithoutPassword(false); }))
        return;
    publish(m_disconnectingClientID, id, &ServerController::disconnectingClientIDChanged);

    // The message is read when the command is built, not when the user asked: a text changed
    // during the password wait is the one the client gets.
    const FmsadminCommand command =
        FmsadminCommands::disconnectClient(id, m_disconnectMessage, credentials());
    // The callback keeps its own copy of the echo, because the command is local to this method and
    // is gone when the callback runs. It ends the row as the result handler does, but logs
    // neutrally.
    const auto [control, serial] = beginRowCommand(
        RowGroup::client, command.echo(), [this, echo = command.echo()](const CommandResult& result) {
            publish(m_disconnectingClientID, std::nullopt, &ServerController::disconnectingClientIDChanged);
            setLog(CommandLine::resultEntry(echo, result), LogStatus::neutral);
            refreshClientCount();
        });
    FmsadminTask::run(this, m_fmsadminPath, command, rowCommandOptions(control),
                      [this, serial](const CommandResult& result) {
                          // Only a result whose serial is still accepted reaches the handler, so a
                          // command already ended is not reported twice.
                          if (endRowCommand(RowGroup::client, serial))
                              handleDisconnectClientResult(result);
                      });
}

void ServerController::handleDisconnectClientResult(const CommandResult& result)
{
    publish(m_disconnectingClientID, std::nullopt, &ServerController::disconnectingClientIDChanged);
    // Success gets a fixed sentence; a failure shows the tool's full output, or a general sentence
    // when that output is empty.
    if (result.exitCode == 0)
        setLog(tr("Client disconnected."), LogStatus::success);
    else
        setLog(result.output.isEmpty() ? tr("Failed to disconnect client.") : result.output,
               LogStatus::error);
    // Listed again after a failure too: the client may have left by itself, and its row should
    // then go.
    refreshClientCount();
}
