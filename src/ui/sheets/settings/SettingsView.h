#pragma once

#include <QDialog>

class ApplicationShell;
class QLabel;
class QTabWidget;
class ServerController;
class SettingsServerTab;
class UpdateChecker;

// The settings sheet: the General, Server and Options tabs over a Done button. Every control is
// bound straight to the property it edits, which its owner stores at once, so there is nothing to
// save or cancel: Done only closes the sheet. 480 by 380 pixels, or larger where the desktop's font
// needs more room for every text to show whole; the user cannot resize it.
class SettingsView : public QDialog {
    Q_OBJECT
public:
    SettingsView(ServerController& controller, UpdateChecker& updateChecker, ApplicationShell& shell,
                 QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void renderTabSymbols();
    void fitToContent();
    void showSettingsNotice();

    ServerController& m_controller;
    QTabWidget* m_tabs;
    SettingsServerTab* m_serverTab;
    QLabel* m_settingsNotice;
};
