#pragma once

#include <QWidget>

class AppDelegate;
class QCheckBox;
class QComboBox;
class UpdateChecker;

// The General tab of the settings: the window appearance and whether to check for updates when
// the program starts, each written through to its owner at once.
class SettingsGeneralTab : public QWidget {
    Q_OBJECT
public:
    SettingsGeneralTab(AppDelegate& appDelegate, UpdateChecker& updateChecker, QWidget* parent = nullptr);

private:
    AppDelegate& m_appDelegate;
    UpdateChecker& m_updateChecker;
    QComboBox* m_appearance;
    QCheckBox* m_autoCheck;
};
