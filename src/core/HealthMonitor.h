#pragma once

#include "HealthItems.h"
#include "HealthLevel.h"
#include "HealthReadings.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class HealthEventSource;

// Watches what takes a server down besides a stopped process: the free space of the volumes that
// hold its databases and backups, the age of its newest backup, the certificate on its HTTPS port
// and the errors in its own event log. Every reading runs on the background pool and is judged on
// this object's thread; disk, backups and certificate are read at most once a minute unless asked
// for now, the log on every check. Its settings are read at construction and stored on every
// assignment.
class HealthMonitor : public QObject {
    Q_OBJECT
public:
    // `serverFolder`: the server's installation folder, which holds Data/, Data/Backups/ and
    // Logs/Event.log.
    explicit HealthMonitor(QString serverFolder, QObject* parent = nullptr);
    ~HealthMonitor() override;

    static constexpr qint64 readingIntervalMs = 60 * 1000;
    static constexpr quint16 defaultHttpsPort = 443;

    HealthItem item(HealthItemKind kind) const { return m_items[index(kind)]; }
    // The item the administrator should hear of first, when one is at warning or problem.
    std::optional<HealthItemKind> worst() const;
    // Whether a reading of `kind` has come back since start.
    bool hasRead(HealthItemKind kind) const { return m_slots[index(kind)].read; }
    // Whether any reading is on its way.
    bool isReading() const;

    QString dataFolder() const;
    QString defaultBackupFolder() const;
    QString eventLogPath() const;
    // The default backup folder, then the additional ones.
    QStringList backupFolders() const;

    HealthThresholds thresholds() const { return m_thresholds; }
    void setThresholds(const HealthThresholds& value);
    QStringList additionalBackupFolders() const { return m_additionalBackupFolders; }
    void setAdditionalBackupFolders(const QStringList& value);
    quint16 httpsPort() const { return m_httpsPort; }
    void setHttpsPort(quint16 value);

    // Starts the readings that are due: the log every time, the others once their minute is over.
    void check();
    // Starts every reading now (one that is running is read once more when it ends).
    void checkNow();

Q_SIGNALS:
    // An item or a setting changed.
    void changed();
    // A reading of `kind` came back, changed or not.
    void itemRead(HealthItemKind kind);
    void settingsChanged();

private:
    struct Slot {
        bool inFlight = false;
        bool again = false;
        bool read = false;
        QElapsedTimer since; // invalid before the first reading
    };

    static qsizetype index(HealthItemKind kind) { return qsizetype(kind); }
    void start(HealthItemKind kind);
    void finished(HealthItemKind kind);
    void judge(HealthItemKind kind);
    void judgeAll();
    void storeSettings();

    const QString m_serverFolder;
    QSettings m_settings;
    HealthThresholds m_thresholds;
    QStringList m_additionalBackupFolders;
    quint16 m_httpsPort = defaultHttpsPort;

    std::array<Slot, 4> m_slots;
    std::array<HealthItem, 4> m_items;
    DiskReading m_disk;
    BackupReading m_backup;
    CertificateReading m_certificate;
    EventCounts m_events;
    std::shared_ptr<HealthEventSource> m_eventSource;
};
