/*
 * Serves one simulation from the Qt event loop. Each connection brings a one-line JSON request,
 * which goes through acceptConnections() and handle(); commands then pass through runChange(),
 * which changes m_server, settles and only then answers. settle() is the common step after a
 * change that can affect processes: it hands the wanted set to ProcessSupervisor and rewrites the
 * state file. The constructor must run first, then listen(), then the event loop. A quit request
 * and the watch timer both end in shutDown().
 */
#include "Supervisor.h"

#include "ClientChurn.h"
#include "ControlChannel.h"
#include "EventWriter.h"
#include "ProcessSupervisor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QSaveFile>
#include <cerrno>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// 1 MiB (1,048,576 bytes), tested only while no complete line has arrived, so that a peer that
// never sends a newline cannot fill memory.
constexpr qint64 longestRequest = 1 << 20;
constexpr int watchIntervalMs = 500;

void answer(QLocalSocket* socket, const QJsonObject& message)
{
    // The socket is null when the client hung up during a command's delay; see the QPointer in
    // runChange().
    if (!socket)
        return;
    socket->write(ControlChannel::encode(message));
    socket->disconnectFromServer(); // after the answer has been written
}

} // namespace

Supervisor::Supervisor(const SupervisorOptions& options, const QString& password, QObject* parent)
    : QObject(parent)
    , m_options(options)
    , m_layout(options.folder)
    , m_server(options.user, password)
    , m_processes(new ProcessSupervisor(m_layout.binDir(), this))
    , m_churn(new ClientChurn(m_server, options.churnMs, this))
    , m_events(new EventWriter(m_layout, EventWriter::defaultIntervalMs, this))
{
    // An unrequested end can change what should run, so the server state is updated before
    // settle() compares it with the processes.
    connect(m_processes, &ProcessSupervisor::processEnded, this, [this](const QString& name) {
        m_server.processEnded(name);
        settle();
    });
    // Writes the state file without settling, so churn starts and stops no process.
    connect(m_churn, &ClientChurn::changed, this, [this] { saveState(); });
    connect(&m_socketServer, &QLocalServer::newConnection, this, &Supervisor::acceptConnections);
    connect(&m_watchTimer, &QTimer::timeout, this, &Supervisor::watch);
    m_watchTimer.start(watchIntervalMs);
}

Supervisor::~Supervisor()
{
    // Covers the ways out that skip shutDown(), such as a failed listen() in main. It belongs in
    // the body because the members still exist here, while QObject deletes the child objects after
    // them.
    m_processes->stopAll();
}

bool Supervisor::listen(QString* error)
{
    // The launcher has made sure no other supervisor answers here; what is left is a stale socket.
    QLocalServer::removeServer(m_layout.socketPath());
    // Must be set before listen(), which creates the socket; it limits access to the user running
    // the supervisor.
    m_socketServer.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_socketServer.listen(m_layout.socketPath())) {
        *error = m_socketServer.errorString();
        return false;
    }
    // Starts the first processes and writes the first state file. A failed listen() returns before
    // this, so it leaves neither behind.
    settle();
    QFile pidFile(m_layout.pidFile());
    if (pidFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        pidFile.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    return true;
}

void Supervisor::shutDown()
{
    // A second call does nothing. The flag also makes commands still waiting in runChange() drop
    // out without changing state or answering.
    if (m_shuttingDown)
        return;
    m_shuttingDown = true;
    m_watchTimer.stop();
    m_processes->stopAll();
    m_socketServer.close();
    QFile::remove(m_layout.pidFile());
    QCoreApplication::quit();
}

void Supervisor::acceptConnections()
{
    while (QLocalSocket* socket = m_socketServer.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request can arrive in pieces; the bytes stay buffered until a later readyRead
            // completes the line.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > longestRequest)
                    socket->abort();
                return;
            }
            const auto request = ControlChannel::decode(socket->readLine());
            if (!request)
                answer(socket, {{u"error"_s, u"malformed request"_s}});
            else
                handle(socket, *request);
        });
    }
}

void Supervisor::handle(QLocalSocket* socket, const QJsonObject& request)
{
    const QString kind = request.value(u"request"_s).toString();
    if (kind == u"ping"_s) {
        answer(socket, {{u"ok"_s, true}, {u"pid"_s, QCoreApplication::applicationPid()}});
    } else if (kind == u"fmsadmin"_s) {
        // The lambda below copies the command, since it runs after this function has returned.
        const FmsadminRequest command = FmsadminRequest::fromJson(request.value(u"command"_s).toObject());
        QJsonObject entry = command.toJson();
        entry.remove(u"password"_s); // the journal is for tests and people to read: no secrets
        entry.insert(u"tool"_s, u"fmsadmin"_s);
        runChange(socket, entry, [this, command] { return m_server.runFmsadmin(command); });
    } else if (kind == u"service"_s) {
        const QString action = request.value(u"action"_s).toString();
        runChange(socket, {{u"tool"_s, u"service"_s}, {u"action"_s, action}},
                  [this, action] { return m_server.runServiceCommand(action); });
    } else if (kind == u"reset"_s) {
        // Resets at once, without the configured delay and without a journal entry, so the journal
        // starts empty.
        m_server.reset();
        QFile::remove(m_layout.journalFile());
        QFile::remove(m_layout.dialogFile());
        settle();
        answer(socket, {{u"ok"_s, true}});
    } else if (kind == u"quit"_s) {
        // Stops the processes before answering, so the client hears "ok" only after stopAll() has
        // returned.
        m_processes->stopAll();
        answer(socket, {{u"ok"_s, true}});
        // shutDown() quits the event loop that would otherwise send the answer, so up to a second
        // is spent writing it here.
        if (socket)
            socket->waitForBytesWritten(1000);
        shutDown();
    } else {
        answer(socket, {{u"error"_s, u"unknown request"_s}});
    }
}

void Supervisor::runChange(QLocalSocket* socket, QJsonObject journalEntry,
                           const std::function<CommandReply()>& change)
{
    // Becomes null when the socket is deleted, which a disconnect triggers. The change is still
    // made and journalled then; only the answer is dropped.
    const QPointer<QLocalSocket> guarded(socket);
    // The delay comes before the change and each command has its own timer: with 200 ms, requests
    // arriving at 0 and 50 ms take effect at about 200 and 250 ms.
    QTimer::singleShot(m_options.delayMs, this, [this, guarded, journalEntry, change]() mutable {
        if (m_shuttingDown)
            return;
        const CommandReply reply = change();
        settle();
        journalEntry.insert(u"exitCode"_s, reply.exitCode);
        appendJournal(journalEntry);
        answer(guarded, reply.toJson());
    });
}

void Supervisor::settle()
{
    m_processes->apply(m_server.wantedProcesses(), m_server.takeRestarts());
    saveState();
}

void Supervisor::saveState() const
{
    // QSaveFile replaces the old file only on commit(), so a reader sees either the old state or
    // the new one, never half of one.
    QSaveFile file(m_layout.stateFile());
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(m_server.toJson()).toJson());
    file.commit();
}

void Supervisor::appendJournal(const QJsonObject& entry) const
{
    QFile file(m_layout.journalFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(ControlChannel::encode(entry));
    // Recorded even when the journal file could not be opened.
    m_events->recordCommand(entry);
}

// Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH counts as gone:
// EPERM means it runs under another user. A pid of 0 is skipped, as kill() would take it for the
// supervisor's own process group.
void Supervisor::watch()
{
    // Nothing may outlive the test or script that started the simulation, nor its folder.
    const bool watchedGone =
        m_options.watchPid > 0 && ::kill(pid_t(m_options.watchPid), 0) != 0 && errno == ESRCH;
    if (watchedGone || !QFileInfo::exists(m_layout.stateDir()))
        shutDown();
}
