#pragma once

#include "NamedColors.h"
#include "ProcessRowState.h"
#include "ServerProcess.h"

#include <QWidget>

class BusySpinner;
class QCheckBox;
class QLabel;
class StatusDot;
class ProcessButton;

// One row of the process list: a dot that is green while the process runs, its name with its
// state below, the Auto-restart checkbox for the processes that have the option, and the Start,
// Stop and Restart buttons, or a progress indicator while the row's command runs.
class ProcessRow : public QWidget {
    Q_OBJECT
public:
    explicit ProcessRow(const ServerProcess& process, QWidget* parent = nullptr);

    const ServerProcess& process() const { return m_process; }
    void render(const ProcessRowState& state);

Q_SIGNALS:
    void startClicked();
    void stopClicked();
    void restartClicked();
    // The user ticked or cleared the Auto-restart checkbox, by any means.
    void autoRestartToggled(bool enabled);

protected:
    void changeEvent(QEvent* event) override;

private:
    ProcessButton* addButton(const QString& objectName, const QString& symbol, NamedColor color,
                             const QString& help);
    void keepCheckBoxVisible();

    ServerProcess m_process;
    StatusDot* m_dot;
    QLabel* m_status;
    QCheckBox* m_autoRestart = nullptr;
    QWidget* m_buttons;
    ProcessButton* m_start;
    ProcessButton* m_stop;
    ProcessButton* m_restart;
    BusySpinner* m_spinner;
};
