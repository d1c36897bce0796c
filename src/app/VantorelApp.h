#pragma once

#include <memory>

class AppDelegate;
class MainWindow;
class QApplication;
class ServerController;
class TrayIntegration;

// The application: creates the one AppDelegate (and with it the controller and the update
// checker), builds the main window with its menus, and finishes launching.
class VantorelApp {
public:
    // Names the application, its version and its look; called right after the QApplication is
    // created, before anything reads the settings.
    static void configure(QApplication& app);

    // Creates the delegate for this system's tools and the real update server.
    VantorelApp();
    // Takes `appDelegate` as the application's delegate.
    explicit VantorelApp(std::unique_ptr<AppDelegate> appDelegate);
    ~VantorelApp();
    VantorelApp(const VantorelApp&) = delete;
    VantorelApp& operator=(const VantorelApp&) = delete;

    AppDelegate& appDelegate() const { return *m_appDelegate; }
    MainWindow* mainWindow() const { return m_window.get(); }
    // The tray and the announcements, from the main window's first frame on (null before).
    TrayIntegration* trayIntegration() const { return m_tray.get(); }

    // Shows the main window, then lets the delegate finish launching; what the first frame does
    // not need (the tray, the announcements, the update check) waits until it has been drawn.
    void launch();

    // The whole program: configure, launch, run until the main window closes.
    static int main(int argc, char** argv);

    // At quit: hands a password still waiting for its typing pause to the credential store and
    // waits for the store's answer, at most `waitMs`.
    static void finishPasswordSave(ServerController& controller, int waitMs = 1000);

private:
    std::unique_ptr<AppDelegate> m_appDelegate;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<TrayIntegration> m_tray;
};
