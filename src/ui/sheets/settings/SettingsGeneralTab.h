#pragma once

#include <QWidget>

class ApplicationShell;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class UpdateChecker;

// The General tab of the settings: the window appearance, the language and whether to check for
// updates when the program starts, each written through to its owner at once.
class SettingsGeneralTab : public QWidget {
    Q_OBJECT
public:
    SettingsGeneralTab(ApplicationShell& shell, UpdateChecker& updateChecker, QWidget* parent = nullptr);

    // The name the language menu shows for a choice of LanguagePreference.
    static QString languageName(const QString& choice);

private:
    QHBoxLayout* languageRow();

    ApplicationShell& m_shell;
    UpdateChecker& m_updateChecker;
    QComboBox* m_appearance;
    QCheckBox* m_autoCheck;
};
