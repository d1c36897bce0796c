#pragma once

#include "AboutPanel.h"
#include "AppAppearance.h"
#include "MenuDelegate.h"
#include "PlatformTools.h"
#include "UpdateConnection.h"

#include <QMenuBar>
#include <QPointer>

class ApplicationShell;
class HealthMonitor;
class ServerController;
class TrayPreferences;
class UpdateChecker;

// The application delegate: owns the one ServerController and the one UpdateChecker for the life
// of the process, keeps the appearance setting, repairs the main menu and shows the About panel.
// `appearance` is published: it notifies on every assignment, through its own signal and changed().
class AppDelegate : public MenuDelegate {
    Q_OBJECT
    Q_PROPERTY(AppAppearance appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)

public:
    // Creates the controller, then the update checker, then reads "appAppearance" (anything but an
    // exact raw value gives `system`). Writes nothing and applies nothing yet.
    explicit AppDelegate(PlatformTools tools = PlatformTools::forThisSystem(),
                         UpdateConnection connection = UpdateConnection::forThisRelease(),
                         QObject* parent = nullptr);
    ~AppDelegate() override;

    ServerController& controller() const { return *m_controller; }
    UpdateChecker& updateChecker() const { return *m_updateChecker; }
    // What the windows may ask of this delegate.
    ApplicationShell& shell() const { return *m_shell; }
    TrayPreferences& trayPreferences() const { return *m_trayPreferences; }
    // Reads the server's health along with each status check.
    HealthMonitor& health() const { return *m_health; }

    AppAppearance appearance() const { return m_appearance; }
    // Stores the raw value under "appAppearance" and applies the appearance at once.
    void setAppearance(AppAppearance value);

    // The main menu the repairs work on (the main window's menu bar).
    void setMainMenu(QMenuBar* mainMenu);
    QMenuBar* mainMenu() const { return m_mainMenu; }

    // Once launching has finished, before the first frame: repairs the menus and applies the
    // appearance.
    void applicationDidFinishLaunching();
    // Once the main window has been drawn: starts the silent update check, so that neither the
    // network nor anything else the first frame does not show delays it.
    void applicationDidShowFirstFrame();
    // After every pass of the event loop: hooks the menus and repairs them.
    void applicationDidUpdate();
    // Closing the main window quits the program.
    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }

    void menuNeedsUpdate(QMenu* menu) override;
    void showAbout() override;
    void openSettings() override;

    // The About panel while it is open.
    AboutPanel* aboutPanel() const { return m_aboutPanel; }

Q_SIGNALS:
    void changed();
    void appearanceChanged();

private:
    ServerController* m_controller;
    UpdateChecker* m_updateChecker;
    ApplicationShell* m_shell;
    TrayPreferences* m_trayPreferences;
    HealthMonitor* m_health;
    AppAppearance m_appearance = AppAppearance::system;
    QPointer<QMenuBar> m_mainMenu;
    QPointer<AboutPanel> m_aboutPanel;
};
