#pragma once

#include <QObject>

// The user's choices about the tray: whether closing the window leaves the program running in the
// tray (off by default, so closing quits), and whether status changes are announced (on by
// default). Read at construction, stored on every assignment; each assignment notifies.
class TrayPreferences : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool keepRunningInTray READ keepRunningInTray WRITE setKeepRunningInTray NOTIFY
                   keepRunningInTrayChanged)
    Q_PROPERTY(bool notifyStatusChanges READ notifyStatusChanges WRITE setNotifyStatusChanges NOTIFY
                   notifyStatusChangesChanged)

public:
    explicit TrayPreferences(QObject* parent = nullptr);

    bool keepRunningInTray() const { return m_keepRunningInTray; }
    bool notifyStatusChanges() const { return m_notifyStatusChanges; }
    void setKeepRunningInTray(bool value);
    void setNotifyStatusChanges(bool value);

Q_SIGNALS:
    void keepRunningInTrayChanged();
    void notifyStatusChangesChanged();

private:
    bool m_keepRunningInTray = false;
    bool m_notifyStatusChanges = true;
};
