#pragma once

#include "HealthLevel.h"
#include "HealthReadings.h"

#include <QLocale>
#include <QString>

// The four things the health section watches, in the order it shows them.
enum class HealthItemKind {
    disk,
    backup,
    certificate,
    events,
};

inline constexpr HealthItemKind healthItemKinds[] = {HealthItemKind::disk, HealthItemKind::backup,
                                                     HealthItemKind::certificate, HealthItemKind::events};

// One line of the health section: its level, what it says, why (tooltip and accessible
// description), and the few words the tray's tooltip and a notification use.
struct HealthItem {
    HealthLevel level = HealthLevel::unknown;
    QString text;
    QString reason;
    QString brief;

    bool operator==(const HealthItem&) const = default;
};

// The line of an item not read yet: "Disk space: checking…".
HealthItem checkingItem(HealthItemKind kind);

// "Disk space: 120 GB free (45 %)", one figure per volume, at the level of the fullest.
HealthItem diskItem(const DiskReading& reading, const HealthThresholds& limits,
                    const QLocale& locale = QLocale());
// "Last backup 7 hours ago".
HealthItem backupItem(const BackupReading& reading, const QDateTime& now, const HealthThresholds& limits);
// "Certificate valid until 3 March 2027 (76 days)", with "self-signed" or the server's default named.
HealthItem certificateItem(const CertificateReading& reading, const QDateTime& now,
                           const HealthThresholds& limits, const QLocale& locale = QLocale());
// "Server events: 2 errors, 5 warnings in 24 hours".
HealthItem eventsItem(const EventCounts& counts);

// How long ago, in the largest unit that reads naturally: "7 hours", "3 days".
QString ageText(qint64 seconds);
