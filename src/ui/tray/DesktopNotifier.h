#pragma once

#include <QString>
#include <memory>

class QSystemTrayIcon;

// Where the program's announcements go: the desktop's notification service. The one place that
// differs between the systems.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual void notify(const QString& title, const QString& body) = 0;

    // org.freedesktop.Notifications on the session bus on Linux; the tray icon's message on macOS
    // (nothing without a tray icon there).
    static std::unique_ptr<DesktopNotifier> forThisSystem(QSystemTrayIcon* trayIcon);
};
