#pragma once

#include "UpdateCheckState.h"
#include "UpdateSheetContent.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class UpdateChecker;

// The update sheet: what the update checker's state says (checking, up to date, a new release with
// its notes, an error, the download's progress, the downloaded file) and the buttons that fit it.
// It is a pure view of the checker's state and redraws on every change; its buttons call the
// checker or close the sheet.
class UpdateCheckView : public QDialog {
    Q_OBJECT
public:
    explicit UpdateCheckView(UpdateChecker& checker, QWidget* parent = nullptr);
    ~UpdateCheckView() override;

    // The button that does `action` in the state shown, if there is one.
    QPushButton* button(UpdateSheetAction action) const;

private:
    void render();
    QWidget* buildContent(const UpdateCheckState& state);
    void buildButtons(UpdateCheckState::Kind kind);
    void run(UpdateSheetAction action);
    void fitHeight();

    UpdateChecker& m_checker;
    std::optional<UpdateCheckState::Kind> m_shownKind;
    QVBoxLayout* m_column;
    QWidget* m_content = nullptr;
    QHBoxLayout* m_buttonRow;
    QList<QPair<UpdateSheetAction, QPushButton*>> m_buttons;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_percent = nullptr;
};
