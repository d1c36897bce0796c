#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// One client connected to the simulated Database Server.
struct SimClient {
    int id = 0;
    QString user;
    QString computer;
    QString privilege; // the extended privilege it connected with: fmapp, fmwebdirect, ...

    QJsonObject toJson() const;
};

// The people and machines clients are drawn from: accented names, long computer names, and
// every kind of connection. The first few are connected when a simulation starts.
const QList<SimClient>& sampleClients();
inline constexpr int initialClientCount = 4;

// The hosted database files, full paths in fmsadmin's form for this platform (some with spaces).
QStringList sampleHostedFiles();
