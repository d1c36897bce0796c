// Connected clients and hosted databases: the two listings and client disconnection.

#include "ClientTableParser.h"
#include "FileChecks.h"
#include "FmsadminTask.h"
#include "ServerController.h"

using namespace Qt::StringLiterals;

void ServerController::refreshClientCount()
{
    if (m_status != ServerStatus::running || m_username.isEmpty()) {
        publish(m_clientCount, std::nullopt, &ServerController::clientCountChanged);
        publish(m_clientColumns, QStringList(), &ServerController::clientColumnsChanged);
        publish(m_clients, QList<QStringList>(), &ServerController::clientsChanged);
        return;
    }
    if (m_isFetchingClientCount || !isExecutableFile(m_fmsadminPath))
        return;
    m_isFetchingClientCount = true;

    FmsadminTask::run(this, m_fmsadminPath, FmsadminCommands::listClients(credentials()),
        [this](const CommandResult& result) { handleClientCountResult(result.output, result.exitCode); });
}

void ServerController::handleClientCountResult(const QString& output, int code)
{
    m_isFetchingClientCount = false;
    if (code != 0) {
        publish(m_clientColumns, QStringList(), &ServerController::clientColumnsChanged);
        publish(m_clients, QList<QStringList>(), &ServerController::clientsChanged);
        publish(m_clientCount, std::nullopt, &ServerController::clientCountChanged);
        return;
    }
    ClientTable table = ClientTableParser::parseClientTable(output);
    const int count = int(table.rows.size());
    publish(m_clientColumns, std::move(table.header), &ServerController::clientColumnsChanged);
    publish(m_clients, std::move(table.rows), &ServerController::clientsChanged);
    publish(m_clientCount, count, &ServerController::clientCountChanged);
}

void ServerController::refreshDatabaseCount()
{
    if (m_status != ServerStatus::running || m_username.isEmpty()) {
        publish(m_databaseCount, std::nullopt, &ServerController::databaseCountChanged);
        return;
    }
    if (m_isFetchingDatabaseCount || !isExecutableFile(m_fmsadminPath))
        return;
    m_isFetchingDatabaseCount = true;

    FmsadminTask::run(this, m_fmsadminPath, FmsadminCommands::listFiles(credentials()),
        [this](const CommandResult& result) {
            m_isFetchingDatabaseCount = false;
            std::optional<int> count;
            if (result.exitCode == 0)
                count = ClientTableParser::parseFileCount(result.output);
            publish(m_databaseCount, count, &ServerController::databaseCountChanged);
        });
}

void ServerController::disconnectClient(const QString& id)
{
    if (m_disconnectingClientID || !isExecutableFile(m_fmsadminPath))
        return;
    publish(m_disconnectingClientID, id, &ServerController::disconnectingClientIDChanged);

    FmsadminTask::run(this, m_fmsadminPath, FmsadminCommands::disconnectClient(id, m_disconnectMessage, credentials()),
        [this](const CommandResult& result) { handleDisconnectClientResult(result.output, result.exitCode); });
}

void ServerController::handleDisconnectClientResult(const QString& output, int code)
{
    publish(m_disconnectingClientID, std::nullopt, &ServerController::disconnectingClientIDChanged);
    if (code == 0)
        setLog(u"Client disconnected."_s, LogStatus::success);
    else
        setLog(output.isEmpty() ? u"Failed to disconnect client."_s : output, LogStatus::error);
    refreshClientCount();
}
