#pragma once

#include <QObject>
#include <memory>

class AppDelegate;
class ChangeNotifications;
class DesktopNotifier;
class HealthNotifications;
class MainWindow;
class StatusTrayIcon;

// Joins the tray icon and the announcements to the main window: the tray's menu shows the
// window, runs its commands and quits; closing the window hides it in the tray instead of
// quitting when the user has chosen so and a tray is there, and the refresh goes on meanwhile.
class TrayIntegration : public QObject {
    Q_OBJECT
public:
    TrayIntegration(AppDelegate& appDelegate, MainWindow& window, QObject* parent = nullptr);
    ~TrayIntegration() override;

    // The tray icon, when the desktop offered a tray at launch.
    StatusTrayIcon* trayIcon() const { return m_trayIcon.get(); }

    void showWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool windowAway() const;

    AppDelegate& m_appDelegate;
    MainWindow& m_window;
    std::unique_ptr<StatusTrayIcon> m_trayIcon;
    std::unique_ptr<DesktopNotifier> m_notifier;
    std::unique_ptr<ChangeNotifications> m_notifications;
    std::unique_ptr<HealthNotifications> m_healthNotifications;
    bool m_quitting = false; // the application is quitting: a close is no hiding in the tray
};
