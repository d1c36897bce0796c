#pragma once

#include <QDialog>

class AppDelegate;
class QLabel;
class QTabWidget;
class ServerController;
class SettingsServerTab;
class UpdateChecker;

// The settings sheet: the General, Server and Options tabs over a Done button. Every control is
// bound straight to the property it edits, which its owner stores at once, so there is nothing to
// save or cancel: Done only closes the sheet. Fixed at 480 by 380 pixels.
class SettingsView : public QDialog {
    Q_OBJECT
public:
    SettingsView(ServerController& controller, UpdateChecker& updateChecker, AppDelegate& appDelegate,
                 QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void renderTabSymbols();
    void showSettingsNotice();

    ServerController& m_controller;
    QTabWidget* m_tabs;
    SettingsServerTab* m_serverTab;
    QLabel* m_settingsNotice;
};
