#pragma once

#include "OwnCommand.h"
#include "StatusAnnouncer.h"

#include <QObject>
#include <functional>

class DesktopNotifier;
class ServerController;
class TrayPreferences;

// Tells the user what happened without them looking: a status change that no command of this
// program explains, and the outcome of a command of theirs that ends while the window is away
// (hidden or minimised). Silent while the user has switched announcements off.
class ChangeNotifications : public QObject {
    Q_OBJECT
public:
    ChangeNotifications(ServerController& controller, TrayPreferences& preferences, QString serverName,
                        DesktopNotifier& notifier, std::function<bool()> windowAway,
                        QObject* parent = nullptr);

private:
    void statusChecked();
    void commandFinished(OwnCommand command, int exitCode, const QString& output);
    void announce(const QString& title);

    ServerController& m_controller;
    TrayPreferences& m_preferences;
    const QString m_serverName;
    DesktopNotifier& m_notifier;
    std::function<bool()> m_windowAway;
    StatusAnnouncer m_announcer;
};
