#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class ServerController;

// The Options tab of the settings: whether Stop and Restart force clients off, and the message
// sent to a client that is disconnected, each assigned to the controller on every edit.
class SettingsOptionsTab : public QWidget {
    Q_OBJECT
public:
    explicit SettingsOptionsTab(ServerController& controller, QWidget* parent = nullptr);

private:
    void showSettings();

    ServerController& m_controller;
    QCheckBox* m_forceDisconnect;
    QPlainTextEdit* m_message;
};
