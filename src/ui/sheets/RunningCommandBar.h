#pragma once

#include "ElapsedClock.h"
#include "ServerController.h"

#include <QWidget>

class QLabel;
class QPushButton;

// Where a sheet's busy marker is: while a change of one of its groups runs, its running time
// ("Working… 0:07") and a Cancel button that ends it; hidden otherwise.
class RunningCommandBar : public QWidget {
    Q_OBJECT
public:
    RunningCommandBar(ServerController& controller, QList<ServerController::RowGroup> groups,
                      QWidget* parent = nullptr);

    QLabel* elapsedLabel() const { return m_label; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    void render();
    // The group whose change runs, the earliest started first; none when none runs.
    std::optional<ServerController::RowGroup> runningGroup() const;

    ServerController& m_controller;
    const QList<ServerController::RowGroup> m_groups;
    QLabel* m_label;
    QPushButton* m_cancel;
    ElapsedClock m_clock;
};
