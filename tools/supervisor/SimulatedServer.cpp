/*
 * Holds the state of the simulated server in memory and answers fmsadmin and service commands by
 * changing it. runFmsadmin classifies the words, checks that the server can be reached and the
 * account is right, then hands over to a function for that kind of command. No process is started
 * or stopped here: commands change flags, from which wantedProcesses() derives what should run,
 * while takeRestarts() names what has to run anew. processEnded() carries news the other way, from
 * an ended process into the flags. Clients are in m_clients and their databases in
 * m_clientDatabase, and the two must change together.
 */
#include "SimulatedServer.h"

#include "ClientTable.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// The key of the Admin Server in m_components, so it has to equal the id simComponents() gives it.
const QString adminServerId = u"ADMINSERVER"_s;

bool sameSecret(const QString& given, const QString& expected)
{
    // Compare digests so the time taken says nothing about how much of the password matched.
    const auto digest = [](const QString& text) {
        return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
    };
    const QByteArray a = digest(given);
    const QByteArray b = digest(expected);
    // The differences of all bytes are gathered, with no early exit. Both digests are 32 bytes
    // long, so the index stays in range for each.
    int difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= a.at(i) ^ b.at(i);
    return difference == 0;
}

// Stricter than toInt, which would accept "+3" or surrounding blanks as a number. Empty text is
// refused too.
bool allDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

QString statusText(int status)
{
    // Indexed by the value of DatabaseStatus, so the order must follow that enum. A value outside
    // the list gives an empty text.
    static const QStringList texts{u"Normal"_s, u"Closed"_s, u"Paused"_s};
    return texts.value(status);
}

// A table in fmsadmin's fixed-width style: each column as wide as its longest entry and `gap`
// spaces. The real tool pads with one space; LIST FILES -s keeps two as the simulator always had.
QString formatTable(const QList<QStringList>& lines, int gap = 2)
{
    // The first row sets the number of columns, so there has to be one, and no later row may be
    // longer.
    QList<qsizetype> widths(lines.first().size(), 0);
    for (const QStringList& cells : lines) {
        for (qsizetype column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths[column], visibleLength(cells.at(column)) + gap);
    }
    QString table;
    for (const QStringList& cells : lines) {
        QString line;
        for (qsizetype column = 0; column < cells.size(); ++column)
            line += cells.at(column) + QString(widths[column] - visibleLength(cells.at(column)), u' ');
        // Cuts the padding after the last cell. It would also cut blanks at the front and shift
        // the row, so the first cell must not be empty; both tables begin with an ID.
        table += line.trimmed() + u'\n';
    }
    return table;
}

} // namespace

SimulatedServer::SimulatedServer(const QString& user, const QString& password)
    : m_user(user)
    , m_password(password)
{
    reset();
}

// The user and password stay as they were. The databases are filled before the clients, since
// connectClient assigns each client to an open one, and client ids start from 1 again.
void SimulatedServer::reset()
{
    m_serviceUp = true;
    m_serverRunning = true;
    m_components.clear();
    for (const SimComponent& component : simComponents())
        m_components.insert(component.id, {component.runsAtFirst, component.autoRestartAtFirst});
    m_databases.clear();
    const QStringList paths = sampleHostedFiles();
    // Both lists run parallel to the hosted files by position. A file beyond their end gets size 0
    // and no privileges.
    static const QList<qint64> sizes{4194304, 1048576, 98566144, 688128, 23068672};
    static const QStringList privileges{u"fmapp fmwebdirect"_s, u"fmapp"_s, u"fmapp fmxdbc fmrest"_s,
                                        u"fmapp"_s, u"fmapp fmodata"_s};
    const QString folder = u"/Databases/"_s;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths.at(i);
        // The ID is the position plus one, the name is what follows /Databases/ in the path,
        // subfolders included, and the fourth file is the encrypted one.
        m_databases.append({int(i) + 1, path, path.mid(path.indexOf(folder) + folder.size()), sizes.value(i),
                            privileges.value(i), i == 3, DatabaseStatus::normal});
    }
    m_schedules = {
        {1, u"Daily"_s, u"Backup"_s, u"2026-12-16 23:00"_s, u"2026-12-17 23:00"_s, true},
        {2, u"Hourly"_s, u"Backup"_s, QString(), u"2026-12-17 16:00"_s, false},
        {3, u"Verify All"_s, u"Verify"_s, u"2026-12-13 02:00"_s, u"2026-12-20 02:00"_s, true},
        {4, u"Purge Temp Files"_s, u"Script Sequence"_s, u"2026-12-17 06:00"_s, u"2026-12-18 06:00"_s, true}};
    m_messages = {};
    m_clients.clear();
    m_clientDatabase.clear();
    m_nextClientId = 1;
    for (const SimClient& client : sampleClients().mid(0, initialClientCount))
        connectClient(client);
    m_disconnections = {};
    m_restarts.clear();
}

CommandReply SimulatedServer::runFmsadmin(const FmsadminRequest& request)
{
    using Kind = FmsadminCommand::Kind;
    // The order of the checks decides which error is reported: a malformed command fails before
    // anything else, and a server that cannot be reached hides a wrong password.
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

    // START SERVER has to work while the Database Server is down, so server commands are not in
    // this list and runServerVerb checks for itself. Schedules can be listed and switched without
    // it as well; changeSchedule checks only before running a backup.
    const bool needsDatabaseServer = command.kind == Kind::ListClients || command.kind == Kind::ListFiles ||
                                     command.kind == Kind::Disconnect || command.kind == Kind::Database ||
                                     command.kind == Kind::Send;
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
        return request.stats ? listFilesWithStats() : listFiles();
    case Kind::Database:
        return changeDatabases(command, request);
    case Kind::Send:
        return send(request);
    case Kind::Disconnect:
        return disconnect(command, request);
    case Kind::AutoRestart:
        return autoRestart(command);
    case Kind::ListSchedules:
        return listSchedules(request);
    case Kind::Schedule:
        return changeSchedule(command);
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
    m_clientDatabase.clear();
    // A stopped server drops out of wantedProcesses(). A restart leaves that set unchanged, so the
    // name is noted in m_restarts; without it nothing would show that the process has to be
    // replaced.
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
    // RESTART on a stopped component also sets it running, so it works as a start. STOP on one
    // that is already stopped succeeds without effect.
    state.running = verb != u"STOP"_s;
    if (verb == u"RESTART"_s && !component.processName.isEmpty())
        m_restarts.insert(component.processName);
    return {};
}

CommandReply SimulatedServer::disconnect(const FmsadminCommand& command, const FmsadminRequest& request)
{
    // Holds copies of the clients, because removeClient changes m_clients while the loop below
    // runs. An empty argument means everyone, and with nobody connected the command still
    // succeeds.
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
    // Without an argument the command only asks for the setting. Otherwise ON switches it on and
    // anything else off.
    if (command.argument.isEmpty())
        return {u"Auto restart for "_s + component.id + u" is "_s + (state.autoRestart ? u"on"_s : u"off"_s) +
                    u".\n"_s,
                0};
    state.autoRestart = command.argument == u"ON"_s;
    return {u"Auto restart for "_s + component.id + u" is now "_s + command.argument.toLower() + u".\n"_s, 0};
}

CommandReply SimulatedServer::listFiles() const
{
    // Closed files are not hosted.
    QString text;
    for (const Database& database : m_databases) {
        if (database.status != DatabaseStatus::closed)
            text += database.path + u'\n';
    }
    return {text, 0};
}

CommandReply SimulatedServer::listFilesWithStats() const
{
    QList<QStringList> lines{{u"ID"_s, u"File"_s, u"Clients"_s, u"Size"_s, u"Status"_s,
                              u"Enabled Extended Privileges"_s, u"Is Encrypted"_s}};
    // Unlike in listFiles, closed databases appear here, with their privileges left blank.
    for (const Database& database : m_databases) {
        const bool closed = database.status == DatabaseStatus::closed;
        lines.append({QString::number(database.id), database.name, QString::number(clientsOf(database.id)),
                      QString::number(database.size), statusText(int(database.status)),
                      closed ? QString() : database.privileges, database.encrypted ? u"Yes"_s : u"No"_s});
    }
    return {formatTable(lines), 0};
}

int SimulatedServer::clientsOf(int databaseId) const
{
    int count = 0;
    // value() gives 0 for a client without an entry, which matches no database because their IDs
    // begin at 1.
    for (const SimClient& client : m_clients)
        count += m_clientDatabase.value(client.id) == databaseId ? 1 : 0;
    return count;
}

CommandReply SimulatedServer::changeDatabases(const FmsadminCommand& command, const FmsadminRequest& request)
{
    if (request.delay && !allDigits(*request.delay))
        return fmsadminError(FmsadminError::invalidCommand);
    // A database by its ID, its name (with or without the folder and the extension) or its path;
    // the words arrive upper-cased, so names match in any case.
    QList<Database*> targets;
    // Pointers into m_databases are kept from here on, so the list must not grow or shrink until
    // the function ends. An empty argument selects every database.
    for (Database& database : m_databases) {
        // The file name without its folder. chopped(6) further down takes off an extension of six
        // characters, dot included, so the hosted files must have one of that length.
        const QString name = database.name.section(u'/', -1);
        const bool named = command.argument.isEmpty() || command.argument == QString::number(database.id) ||
                           command.argument.compare(database.name, Qt::CaseInsensitive) == 0 ||
                           command.argument.compare(name, Qt::CaseInsensitive) == 0 ||
                           command.argument.compare(name.chopped(6), Qt::CaseInsensitive) == 0 ||
                           command.argument.compare(database.path, Qt::CaseInsensitive) == 0;
        if (named)
            targets << &database;
    }
    if (targets.isEmpty())
        return fmsadminError(FmsadminError::noSuchObject);

    using Status = DatabaseStatus;
    const QString& verb = command.verb;
    // Tells whether a database is in a state the verb can start from: OPEN needs closed, CLOSE
    // anything but closed, PAUSE normal and RESUME, the remaining case, paused.
    const auto from = [&](const Database& database) {
        if (verb == u"OPEN"_s)
            return database.status == Status::closed;
        if (verb == u"CLOSE"_s)
            return database.status != Status::closed;
        if (verb == u"PAUSE"_s)
            return database.status == Status::normal;
        return database.status == Status::paused;
    };
    // Databases in the wrong state are skipped silently, and the command fails only when none is
    // left. With two normal files and one paused, PAUSE without a name pauses the two; a second
    // PAUSE then fails with databaseState.
    targets.removeIf([&](const Database* database) { return !from(*database); });
    if (targets.isEmpty())
        return fmsadminError(FmsadminError::databaseState);

    const Status to = verb == u"CLOSE"_s   ? Status::closed
                      : verb == u"PAUSE"_s ? Status::paused
                                           : Status::normal;
    for (Database* database : targets) {
        database->status = to;
        if (to != Status::closed)
            continue;
        // The stand-in closes at once; the delay the users were given is in the journal.
        const QList<SimClient> clients = m_clients;
        // Loops over a copy, since removeClient changes m_clients. Clients leaving this way are
        // recorded like those removed by disconnect().
        for (const SimClient& client : clients) {
            if (m_clientDatabase.value(client.id) != database->id)
                continue;
            QJsonObject record = client.toJson();
            if (request.message)
                record.insert(u"message"_s, *request.message);
            m_disconnections.append(record);
            removeClient(client.id);
        }
    }
    static const QMap<QString, QString> done{{u"OPEN"_s, u"opened"_s},
                                             {u"CLOSE"_s, u"closed"_s},
                                             {u"PAUSE"_s, u"paused"_s},
                                             {u"RESUME"_s, u"resumed"_s}};
    return {u"File(s) being "_s + done.value(verb) + u".\n"_s, 0};
}

CommandReply SimulatedServer::send(const FmsadminRequest& request)
{
    if (!request.message)
        return fmsadminError(FmsadminError::invalidCommand);
    QJsonArray recipients;
    for (const SimClient& client : m_clients) {
        if (!request.client || (allDigits(*request.client) && client.id == request.client->toInt()))
            recipients.append(client.id);
    }
    // Finding no recipient is an error only when a client was named. A message to everyone is
    // recorded even with an empty list of recipients.
    if (request.client && recipients.isEmpty())
        return fmsadminError(FmsadminError::invalidClientId);
    m_messages.append(QJsonObject{{u"clients"_s, recipients}, {u"message"_s, *request.message}});
    return {};
}

CommandReply SimulatedServer::listSchedules(const FmsadminRequest& request) const
{
    if (!request.stats) {
        QString text;
        for (const Schedule& schedule : m_schedules)
            text += QString::number(schedule.id) + u' ' + schedule.name + u'\n';
        return {text, 0};
    }
    QList<QStringList> lines{
        {u"ID"_s, u"Name"_s, u"Type"_s, u"Last Completed"_s, u"Next Run"_s, u"Status"_s}};
    // A disabled schedule keeps its next run in memory but shows none, so enabling it brings the
    // same time back.
    for (const Schedule& schedule : m_schedules)
        lines.append({QString::number(schedule.id), schedule.name, schedule.type, schedule.lastCompleted,
                      schedule.enabled ? schedule.nextRun : QString(),
                      schedule.enabled ? u"Enabled"_s : u"Disabled"_s});
    return {formatTable(lines, 1), 0};
}

CommandReply SimulatedServer::changeSchedule(const FmsadminCommand& command)
{
    const auto found = std::find_if(m_schedules.begin(), m_schedules.end(), [&](const Schedule& schedule) {
        // Compared as text, so only the plain form of the ID matches: 2 finds the schedule with
        // that ID, 02 finds none.
        return command.argument == QString::number(schedule.id);
    });
    if (found == m_schedules.end())
        return fmsadminError(FmsadminError::noSuchObject);
    // Any verb other than RUN and ENABLE disables the schedule. RUN does not look at the flag, so
    // a disabled schedule can still be run by hand.
    if (command.verb != u"RUN"_s) {
        found->enabled = command.verb == u"ENABLE"_s;
        return {u"Schedule "_s + command.argument + (found->enabled ? u" enabled.\n"_s : u" disabled.\n"_s),
                0};
    }
    const QDateTime now = QDateTime::currentDateTime();
    if (found->type == u"Backup"_s) {
        if (!m_serverRunning)
            return fmsadminError(FmsadminError::hostUnreachable);
        // As the real server does: one folder per run under Data/Backups of the server folder,
        // named by the schedule and the time.
        const QString serverFolder = qEnvironmentVariable("VANTOREL_SERVER_DIR");
        // Without a server folder the backup writes no files but still counts as run.
        if (!serverFolder.isEmpty()) {
            const QString folder = serverFolder + u"/Data/Backups/"_s + found->name + u'_' +
                                   now.toString(u"yyyy-MM-dd_HHmmss"_s);
            if (!QDir().mkpath(folder))
                return {u"Error: could not write the backup folder.\n"_s, 1};
            // Closed databases are written too, and each file holds a short fixed text instead of
            // data.
            for (const Database& database : std::as_const(m_databases)) {
                QFile copy(folder + u'/' + database.name.section(u'/', -1));
                if (!copy.open(QIODevice::WriteOnly) || copy.write("simulated backup\n") < 0)
                    return {u"Error: could not write the backup folder.\n"_s, 1};
            }
        }
    }
    // Reached only when nothing failed, so a failed backup leaves the last completion time as it
    // was.
    found->lastCompleted = now.toString(u"yyyy-MM-dd HH:mm"_s);
    return {u"Schedule "_s + command.argument + u" is running.\n"_s, 0};
}

bool SimulatedServer::credentialsMatch(const FmsadminRequest& request) const
{
    // The user name must match exactly, case included, and a request without a password fails
    // before sameSecret would read it.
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
    // Starting a service that is already up changes nothing, so a Database Server stopped through
    // fmsadmin stays stopped.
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
    // The component flags are left alone so that they survive until the next start; toJson and
    // wantedProcesses disregard them while m_serviceUp is false.
    m_serviceUp = false;
    m_serverRunning = false;
    m_clients.clear();
    m_clientDatabase.clear();
}

void SimulatedServer::processEnded(const QString& processName)
{
    // When the helper process ends, the whole service counts as down. When the database process
    // ends, its clients go with it and it stays stopped until a command starts it; the
    // auto-restart setting is looked at only for components.
    if (processName == helperProcessName()) {
        serviceDown();
    } else if (processName == databaseProcessName()) {
        m_serverRunning = false;
        m_clients.clear();
        m_clientDatabase.clear();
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
    // Returns the names and empties the set in one step, so each restart is handed out once.
    return std::exchange(m_restarts, {});
}

void SimulatedServer::connectClient(SimClient client)
{
    // A client works in one of the open databases, taken in turn; with none open, nobody joins.
    QList<int> open;
    for (const Database& database : std::as_const(m_databases)) {
        if (database.status != DatabaseStatus::closed)
            open << database.id;
    }
    if (open.isEmpty())
        return;
    // Overwrites whatever id the sample carried. Ids are not reused before a reset, so the records
    // of disconnected clients stay distinct.
    client.id = m_nextClientId++;
    // Client 1 gets the first open database and client 2 the second; with four open, client 5
    // starts over at index 4 % 4 = 0.
    m_clientDatabase.insert(client.id, open.at((client.id - 1) % open.size()));
    m_clients.append(client);
}

void SimulatedServer::removeClient(int id)
{
    // Both containers are cleaned, as connectClient fills both. An unknown id changes nothing.
    m_clients.removeIf([id](const SimClient& client) { return client.id == id; });
    m_clientDatabase.remove(id);
}

QJsonObject SimulatedServer::toJson() const
{
    QJsonObject components;
    for (const SimComponent& component : simComponents()) {
        const ComponentState state = m_components.value(component.id);
        // The flag of a component outlasts a service stop, so it is combined with m_serviceUp to
        // report what is up now.
        QJsonObject entry{{u"running"_s, m_serviceUp && state.running}};
        if (component.hasAutoRestart)
            entry.insert(u"autoRestart"_s, state.autoRestart);
        components.insert(component.id, entry);
    }
    QJsonArray clients;
    for (const SimClient& client : m_clients) {
        QJsonObject entry = client.toJson();
        entry.insert(u"database"_s, m_clientDatabase.value(client.id));
        clients.append(entry);
    }
    QJsonArray databases;
    for (const Database& database : m_databases)
        databases.append(QJsonObject{{u"id"_s, database.id},
                                     {u"file"_s, database.name},
                                     {u"status"_s, statusText(int(database.status))},
                                     {u"clients"_s, clientsOf(database.id)}});
    QJsonArray schedules;
    for (const Schedule& schedule : m_schedules)
        schedules.append(QJsonObject{{u"id"_s, schedule.id},
                                     {u"name"_s, schedule.name},
                                     {u"enabled"_s, schedule.enabled},
                                     {u"lastCompleted"_s, schedule.lastCompleted}});
    // The entry "files" lists the sample files whatever their status; "databases" tells which of
    // them are closed or paused.
    return {{u"service"_s, m_serviceUp},
            {u"databaseServer"_s, databaseServerRunning()},
            {u"components"_s, components},
            {u"clients"_s, clients},
            {u"files"_s, QJsonArray::fromStringList(sampleHostedFiles())},
            {u"databases"_s, databases},
            {u"schedules"_s, schedules},
            {u"messages"_s, m_messages},
            {u"disconnections"_s, m_disconnections}};
}
