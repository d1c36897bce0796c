#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What the health checks read from the file system and the network. Each reading is a plain value
// made off the GUI thread and judged on it.

// One volume, named once however many of the watched folders it holds.
struct VolumeSpace {
    QString rootPath;
    QStringList folders;  // the watched folders on it
    qint64 bytesFree = 0; // what an ordinary account may still write
    qint64 bytesTotal = 0;
};

struct DiskReading {
    QList<VolumeSpace> volumes;
    QStringList problems; // folders whose volume could not be found, with why
};

struct BackupReading {
    QDateTime newest;   // invalid when no folder held anything
    QString newestPath; // what was written last
    int foldersRead = 0;
    QStringList problems; // folders that could not be read, with why
};

struct CertificateReading {
    quint16 port = 0;
    QDateTime expiry; // invalid when no certificate was read
    QString subject;
    bool selfSigned = false;
    bool serverDefault = false; // the certificate the server installs before one is imported
    QString problem;            // why nothing was read
};

struct EventCounts {
    int errors = 0;
    int warnings = 0;
    QString problem; // why the log could not be read
};

// The free space of the volumes that hold `folders`, each volume once. Blocking.
DiskReading readDiskSpace(const QStringList& folders);

// The newest modification time of anything inside `folders` (each backup run writes a folder of its
// own), from the file system's entries alone: no file is opened. Blocking.
BackupReading readNewestBackup(const QStringList& folders);
