#pragma once

#include "CommandReply.h"
#include "FmsadminCommand.h"
#include "FmsadminRequest.h"
#include "SimClient.h"

#include <QHash>
#include <QJsonArray>
#include <QMap>
#include <QSet>

// The state of the simulated FileMaker Server and its rules: which commands need what, which
// errors they end with, and which processes should run. It starts and stops nothing itself;
// the supervisor makes the running processes match wantedProcesses() after each change.
class SimulatedServer {
public:
    SimulatedServer(const QString& user, const QString& password);

    // The state of a fresh simulation: service up, Database Server running, the default
    // components, the first sample clients connected.
    void reset();

    CommandReply runFmsadmin(const FmsadminRequest& request);
    // "start" or "stop" of the background service, as systemctl or launchctl would run it.
    CommandReply runServiceCommand(const QString& action);
    // A stand-in process ended without being asked to.
    void processEnded(const QString& processName);

    QSet<QString> wantedProcesses() const;
    // Processes to end and start again even though they stay wanted; cleared by the call.
    QSet<QString> takeRestarts();

    bool databaseServerRunning() const { return m_serviceUp && m_serverRunning; }
    const QList<SimClient>& clients() const { return m_clients; }
    void connectClient(SimClient client);
    void removeClient(int id);

    QJsonObject toJson() const;

private:
    struct ComponentState {
        bool running = false;
        bool autoRestart = false;
    };
    enum class DatabaseStatus { normal, closed, paused };
    struct Database {
        int id = 0;
        QString path;       // in fmsadmin's form, as LIST FILES prints it
        QString name;       // relative to the databases folder, as LIST FILES -s prints it
        qint64 size = 0;    // bytes
        QString privileges; // the extended privileges it enables, separated by spaces
        bool encrypted = false;
        DatabaseStatus status = DatabaseStatus::normal;
    };

    struct Schedule {
        int id = 0;
        QString name;
        QString type;          // "Backup" writes a backup folder when it runs
        QString lastCompleted; // as the listing shows it; empty before the first run
        QString nextRun;
        bool enabled = true;
    };

    CommandReply runServerVerb(const QString& verb);
    CommandReply runComponentVerb(const QString& verb, const SimComponent& component);
    CommandReply disconnect(const FmsadminCommand& command, const FmsadminRequest& request);
    CommandReply autoRestart(const FmsadminCommand& command);
    CommandReply listFiles() const;
    CommandReply listFilesWithStats() const;
    CommandReply changeDatabases(const FmsadminCommand& command, const FmsadminRequest& request);
    CommandReply send(const FmsadminRequest& request);
    CommandReply listSchedules(const FmsadminRequest& request) const;
    CommandReply changeSchedule(const FmsadminCommand& command);
    int clientsOf(int databaseId) const;
    bool credentialsMatch(const FmsadminRequest& request) const;
    void serviceDown();

    QString m_user;
    QString m_password;
    bool m_serviceUp = true;
    bool m_serverRunning = true;
    QMap<QString, ComponentState> m_components;
    QList<SimClient> m_clients;
    QList<Database> m_databases;
    QList<Schedule> m_schedules;
    QHash<int, int> m_clientDatabase; // client id to the id of the database it works in
    QJsonArray m_messages;
    int m_nextClientId = 1;
    QJsonArray m_disconnections;
    QSet<QString> m_restarts;
};
