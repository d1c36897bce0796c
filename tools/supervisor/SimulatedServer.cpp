#include "SimulatedServer.h"

#include "ClientTable.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace {

const QString adminServerId = u"ADMINSERVER"_s;

bool sameSecret(const QString& given, const QString& expected)
{
    // Compare digests so the time taken says nothing about how much of the password matched.
    const auto digest = [](const QString& text) {
        return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
    };
    const QByteArray a = digest(given);
    const QByteArray b = digest(expected);
    int difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= a.at(i) ^ b.at(i);
    return difference == 0;
}

bool allDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

SimulatedServer::SimulatedServer(const QString& user, const QString& password)
    : m_user(user)
    , m_password(password)
{
    reset();
}

void SimulatedServer::reset()
{
    m_serviceUp = true;
    m_serverRunning = true;
    m_components.clear();
    for (const SimComponent& component : simComponents())
        m_components.insert(component.id, {component.runsAtFirst, component.autoRestartAtFirst});
    m_clients.clear();
    m_nextClientId = 1;
    for (const SimClient& client : sampleClients().mid(0, initialClientCount))
        connectClient(client);
    m_disconnections = {};
    m_restarts.clear();
}

CommandReply SimulatedServer::runFmsadmin(const FmsadminRequest& request)
{
    using Kind = FmsadminCommand::Kind;
    const FmsadminCommand command = classifyFmsadminCommand(request.words);
    if (command.kind == Kind::Invalid)
        return fmsadminError(FmsadminError::invalidCommand);
    if (!m_serviceUp)
        return fmsadminError(FmsadminError::hostUnreachable);
    // fmsadmin reaches the server through the Admin Server; only starting that one works without it.
    const bool startsAdminServer = command.kind == Kind::Component && command.verb == u"START"_s &&
                                   command.component->id == adminServerId;
    if (!m_components.value(adminServerId).running && !startsAdminServer)
        return fmsadminError(FmsadminError::hostUnreachable);
    if (!credentialsMatch(request))
        return fmsadminError(FmsadminError::invalidAccount);

    const bool needsDatabaseServer = command.kind == Kind::ListClients || command.kind == Kind::ListFiles ||
                                     command.kind == Kind::Disconnect;
    if (needsDatabaseServer && !m_serverRunning)
        return fmsadminError(FmsadminError::hostUnreachable);

    switch (command.kind) {
    case Kind::Server:
        return runServerVerb(command.verb);
    case Kind::Component:
        return runComponentVerb(command.verb, *command.component);
    case Kind::ListClients:
        return {formatClientTable(m_clients), 0};
    case Kind::ListFiles:
        return listFiles();
    case Kind::Disconnect:
        return disconnect(command, request);
    case Kind::AutoRestart:
        return autoRestart(command);
    case Kind::Invalid:
        break;
    }
    return fmsadminError(FmsadminError::invalidCommand);
}

CommandReply SimulatedServer::runServerVerb(const QString& verb)
{
    if (verb == u"START"_s) {
        if (m_serverRunning)
            return fmsadminError(FmsadminError::alreadyRunning);
        m_serverRunning = true;
        return {};
    }
    if (!m_serverRunning)
        return fmsadminError(FmsadminError::hostUnreachable);
    // Stopping closes every connection, with or without -f; the stand-in does not wait for
    // clients to close their files.
    m_clients.clear();
    if (verb == u"STOP"_s)
        m_serverRunning = false;
    else
        m_restarts.insert(databaseProcessName());
    return {};
}

CommandReply SimulatedServer::runComponentVerb(const QString& verb, const SimComponent& component)
{
    ComponentState& state = m_components[component.id];
    if (verb == u"START"_s && state.running)
        return fmsadminError(FmsadminError::alreadyRunning);
    state.running = verb != u"STOP"_s;
    if (verb == u"RESTART"_s && !component.processName.isEmpty())
        m_restarts.insert(component.processName);
    return {};
}

CommandReply SimulatedServer::disconnect(const FmsadminCommand& command, const FmsadminRequest& request)
{
    QList<SimClient> leaving;
    if (command.argument.isEmpty()) {
        leaving = m_clients;
    } else {
        const auto found = std::find_if(m_clients.cbegin(), m_clients.cend(), [&](const SimClient& client) {
            return allDigits(command.argument) && client.id == command.argument.toInt();
        });
        if (found == m_clients.cend())
            return fmsadminError(FmsadminError::invalidClientId);
        leaving << *found;
    }
    for (const SimClient& client : leaving) {
        QJsonObject record = client.toJson();
        if (request.message)
            record.insert(u"message"_s, *request.message);
        m_disconnections.append(record);
        removeClient(client.id);
    }
    return {u"Client(s) being disconnected.\n"_s, 0};
}

CommandReply SimulatedServer::autoRestart(const FmsadminCommand& command)
{
    const SimComponent& component = *command.component;
    if (!component.hasAutoRestart)
        return fmsadminError(FmsadminError::noSuchObject);
    ComponentState& state = m_components[component.id];
    if (command.argument.isEmpty())
        return {u"Auto restart for "_s + component.id + u" is "_s + (state.autoRestart ? u"on"_s : u"off"_s) +
                    u".\n"_s,
                0};
    state.autoRestart = command.argument == u"ON"_s;
    return {u"Auto restart for "_s + component.id + u" is now "_s + command.argument.toLower() + u".\n"_s, 0};
}

CommandReply SimulatedServer::listFiles() const
{
    QString text;
    for (const QString& path : sampleHostedFiles())
        text += path + u'\n';
    return {text, 0};
}

bool SimulatedServer::credentialsMatch(const FmsadminRequest& request) const
{
    return request.user == m_user && request.password && sameSecret(*request.password, m_password);
}

CommandReply SimulatedServer::runServiceCommand(const QString& action)
{
    if (action == u"stop"_s) {
        serviceDown();
        return {};
    }
    if (action != u"start"_s)
        return {u"Unknown operation '"_s + action + u"'."_s, 1};
    if (!m_serviceUp) {
        // The service brings up the Admin Server and the Database Server; the other components
        // come back as they were.
        m_serviceUp = true;
        m_serverRunning = true;
        m_components[adminServerId].running = true;
    }
    return {};
}

void SimulatedServer::serviceDown()
{
    m_serviceUp = false;
    m_serverRunning = false;
    m_clients.clear();
}

void SimulatedServer::processEnded(const QString& processName)
{
    if (processName == helperProcessName()) {
        serviceDown();
    } else if (processName == databaseProcessName()) {
        m_serverRunning = false;
        m_clients.clear();
    } else {
        for (const SimComponent& component : simComponents()) {
            ComponentState& state = m_components[component.id];
            // With auto-restart on, the component stays wanted and the supervisor starts it again.
            if (component.processName == processName && !state.autoRestart)
                state.running = false;
        }
    }
}

QSet<QString> SimulatedServer::wantedProcesses() const
{
    if (!m_serviceUp)
        return {};
    QSet<QString> names{helperProcessName()};
    if (m_serverRunning)
        names.insert(databaseProcessName());
    for (const SimComponent& component : simComponents()) {
        if (!component.processName.isEmpty() && m_components.value(component.id).running)
            names.insert(component.processName);
    }
    return names;
}

QSet<QString> SimulatedServer::takeRestarts()
{
    return std::exchange(m_restarts, {});
}

void SimulatedServer::connectClient(SimClient client)
{
    client.id = m_nextClientId++;
    m_clients.append(client);
}

void SimulatedServer::removeClient(int id)
{
    m_clients.removeIf([id](const SimClient& client) { return client.id == id; });
}

QJsonObject SimulatedServer::toJson() const
{
    QJsonObject components;
    for (const SimComponent& component : simComponents()) {
        const ComponentState state = m_components.value(component.id);
        QJsonObject entry{{u"running"_s, m_serviceUp && state.running}};
        if (component.hasAutoRestart)
            entry.insert(u"autoRestart"_s, state.autoRestart);
        components.insert(component.id, entry);
    }
    QJsonArray clients;
    for (const SimClient& client : m_clients)
        clients.append(client.toJson());
    return {{u"service"_s, m_serviceUp},
            {u"databaseServer"_s, databaseServerRunning()},
            {u"components"_s, components},
            {u"clients"_s, clients},
            {u"files"_s, QJsonArray::fromStringList(sampleHostedFiles())},
            {u"disconnections"_s, m_disconnections}};
}
