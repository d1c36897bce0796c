#pragma once

#include <QWidget>

class PasswordField;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ServerController;

// The Server tab of the settings: the path to fmsadmin with a button that puts the default path
// back, and the Admin Console credentials. Every keystroke is assigned to the controller, which
// stores it at once (the password in the platform's secure store once typing pauses).
class SettingsServerTab : public QWidget {
    Q_OBJECT
public:
    explicit SettingsServerTab(ServerController& controller, QWidget* parent = nullptr);

    // Called whenever the tab comes on screen: no field has the focus or a selection then.
    void leaveFieldsUnfocused(QWidget* focusTarget);

private:
    void showSettings();
    void showStoreNotice();

    ServerController& m_controller;
    QLineEdit* m_path;
    QLabel* m_defaultPath;
    QPushButton* m_useDefault;
    QLineEdit* m_username;
    PasswordField* m_password;
    QLabel* m_storeNotice;
    QCheckBox* m_passwordOnCommandLine;
};
