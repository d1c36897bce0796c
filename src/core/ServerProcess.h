#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One of the FileMaker Server component processes the program manages.
struct ServerProcess {
    QString id;               // the component id fmsadmin takes; also the record's identity
    QString name;             // shown to the user
    QStringList processNames; // executable names that mean it runs; empty when that cannot be told
    bool supportsAutoRestart = false;

    friend bool operator==(const ServerProcess& a, const ServerProcess& b) { return a.id == b.id; }
};

// A Stop or Restart waiting for the user's confirmation.
struct PendingProcessAction {
    ServerProcess process;
    QString verb; // "STOP" or "RESTART"

    QString identity() const { return verb + u'-' + process.id; }
};

// The eight managed processes, in the order the process list shows them.
const QList<ServerProcess>& managedProcesses();
