#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class ServerController;
class TrayPreferences;

// The Options tab of the settings: whether Stop and Restart force clients off, and the message
// sent to a client that is disconnected, each assigned to the controller on every edit; and the
// tray's two choices, assigned to the preferences on every click.
class SettingsOptionsTab : public QWidget {
    Q_OBJECT
public:
    SettingsOptionsTab(ServerController& controller, TrayPreferences& trayPreferences,
                       QWidget* parent = nullptr);

private:
    void showSettings();

    ServerController& m_controller;
    QCheckBox* m_forceDisconnect;
    QPlainTextEdit* m_message;
    TrayPreferences& m_trayPreferences;
    QCheckBox* m_keepRunningInTray;
    QCheckBox* m_notifyStatusChanges;
};
