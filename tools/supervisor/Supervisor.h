#pragma once

#include "CommandReply.h"
#include "SimLayout.h"
#include "SimulatedServer.h"

#include <QLocalServer>
#include <QPointer>
#include <QTimer>
#include <functional>

class ClientChurn;
class EventWriter;
class ProcessSupervisor;
class QLocalSocket;

struct SupervisorOptions {
    QString folder;
    QString user = QStringLiteral("admin");
    int churnMs = 0;     // 0: clients stay as they are
    int delayMs = 0;     // how long each command takes before it answers
    qint64 watchPid = 0; // end the simulation when this process ends; 0: watch none
};

// The long-lived heart of one simulation: owns the server's state, answers the stand-in tools and
// the launcher over its local socket, and keeps the stand-in processes running as its children.
class Supervisor : public QObject {
    Q_OBJECT
public:
    Supervisor(const SupervisorOptions& options, const QString& password, QObject* parent = nullptr);
    ~Supervisor() override;

    bool listen(QString* error);
    // Ends every stand-in process, removes the socket and quits the event loop.
    void shutDown();

private:
    void acceptConnections();
    void handle(QLocalSocket* socket, const QJsonObject& request);
    // Runs `change` after the configured delay, then brings processes and the state file in line
    // and answers with the reply.
    void runChange(QLocalSocket* socket, QJsonObject journalEntry,
                   const std::function<CommandReply()>& change);
    void settle();
    void saveState() const;
    void appendJournal(const QJsonObject& entry) const;
    void watch();

    SupervisorOptions m_options;
    SimLayout m_layout;
    SimulatedServer m_server;
    QLocalServer m_socketServer;
    ProcessSupervisor* m_processes = nullptr;
    ClientChurn* m_churn = nullptr;
    EventWriter* m_events = nullptr;
    QTimer m_watchTimer;
    bool m_shuttingDown = false;
};
