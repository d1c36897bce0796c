/*
 * Builds the tray icon, if the desktop has a tray, and two announcers that share one notifier,
 * then watches the events of the window and the application. A Quit event lets later closes
 * through; otherwise a Close on the window hides it when the tray can bring it back, and a Show
 * sets the rule for quitting with the last window again.
 */
#include "TrayIntegration.h"

#include "AppDelegate.h"
#include "ChangeNotifications.h"
#include "ContentView.h"
#include "DesktopNotifier.h"
#include "HealthMonitor.h"
#include "HealthNotifications.h"
#include "MainWindow.h"
#include "ServerController.h"
#include "ServerName.h"
#include "StatusTrayIcon.h"
#include "TrayPreferences.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSystemTrayIcon>

TrayIntegration::TrayIntegration(AppDelegate& appDelegate, MainWindow& window, QObject* parent)
    : QObject(parent)
    , m_appDelegate(appDelegate)
    , m_window(window)
{
    ServerController& controller = m_appDelegate.controller();
    const QString serverName = ServerName::cached(controller.tools());
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_trayIcon = std::make_unique<StatusTrayIcon>(controller, serverName);
        connect(m_trayIcon.get(), &StatusTrayIcon::showWindowRequested, this, &TrayIntegration::showWindow);
        connect(m_trayIcon.get(), &StatusTrayIcon::commandRequested, this, [this](ServerCommand command) {
            // A command that asks first shows its question in the window.
            if (command != ServerCommand::start)
                showWindow();
            m_window.contentView()->runCommand(command);
        });
        // Queued, so the quit runs from the event loop after the tray's signal has returned.
        connect(m_trayIcon.get(), &StatusTrayIcon::quitRequested, qApp, &QCoreApplication::quit,
                Qt::QueuedConnection);
        m_trayIcon->setHealth(&m_appDelegate.health());
        m_trayIcon->show();
    }
    m_notifier = DesktopNotifier::forThisSystem(m_trayIcon ? m_trayIcon->trayIcon() : nullptr);
    // Both announcers are given a reference to the notifier, which the class declares before them
    // and so destroys after them.
    m_notifications =
        std::make_unique<ChangeNotifications>(controller, m_appDelegate.trayPreferences(), serverName,
                                              *m_notifier, [this] { return windowAway(); });
    m_healthNotifications = std::make_unique<HealthNotifications>(
        m_appDelegate.health(), m_appDelegate.trayPreferences(), serverName, *m_notifier);
    m_window.installEventFilter(this);
    // The application closes its windows as it quits: those closes are no hiding in the tray.
    qApp->installEventFilter(this);
}

TrayIntegration::~TrayIntegration()
{
    qApp->removeEventFilter(this);
    m_window.removeEventFilter(this);
}

void TrayIntegration::showWindow()
{
    m_window.show();
    // show() leaves a minimized window minimized, so it is restored separately.
    if (m_window.isMinimized())
        m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
}

bool TrayIntegration::windowAway() const
{
    return !m_window.isVisible() || m_window.isMinimized();
}

bool TrayIntegration::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees Quit before the application acts on it and closes its windows, so the flag
    // is set in time.
    if (watched == qApp && event->type() == QEvent::Quit)
        m_quitting = true;
    if (watched == &m_window && event->type() == QEvent::Show)
        QApplication::setQuitOnLastWindowClosed(
            m_appDelegate.applicationShouldTerminateAfterLastWindowClosed());
    if (watched != &m_window || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    // False lets the close go on to the window; without a visible tray icon a hidden window could
    // not be brought back from there.
    if (m_quitting || !m_trayIcon || !m_trayIcon->trayIcon()->isVisible() ||
        !m_appDelegate.trayPreferences().keepRunningInTray())
        return false;
    event->ignore();
    ServerController& controller = m_appDelegate.controller();
    // Hiding the window stops its refresh; in the tray the status is still watched.
    const bool refreshing = controller.hasRefreshTimer();
    // While the window is in the tray, closing another window (the About panel) must not quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // The timer is looked up before this call, which stops it, and started after it; a start any
    // earlier would be undone here.
    m_window.hide();
    if (refreshing)
        controller.startAutoRefresh();
    // True keeps the event from the window, whose default handler would accept the close again.
    return true;
}
