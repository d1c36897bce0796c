#pragma once

#include "HealthAnnouncer.h"

#include <QObject>

class DesktopNotifier;
class HealthMonitor;
class TrayPreferences;

// Announces a health item that turns to warning or problem, under the same switch as status
// changes. The first reading of each item after start is never announced.
class HealthNotifications : public QObject {
    Q_OBJECT
public:
    HealthNotifications(HealthMonitor& monitor, TrayPreferences& preferences, QString serverName,
                        DesktopNotifier& notifier, QObject* parent = nullptr);

private:
    void itemRead(HealthItemKind kind);

    HealthMonitor& m_monitor;
    TrayPreferences& m_preferences;
    const QString m_serverName;
    DesktopNotifier& m_notifier;
    HealthAnnouncer m_announcer;
};
