#pragma once

#include "ConfirmationAlert.h"

#include <QDialog>
#include <QPointer>

class DatabaseTableModel;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableView;
class RunningCommandBar;
class ServerController;

// The server's schedules as LIST SCHEDULES -s prints them, in a sortable table (columns found by
// title, whatever else the tool prints shown as it is), with the commands for the selected one
// under the table, in its context menu and from the keyboard: Run Now (after a question), Enable
// and Disable. Without a table the tool's own text is shown. While it is shown, the schedules are
// listed again with every status check.
class ScheduleListView : public QDialog {
    Q_OBJECT
public:
    explicit ScheduleListView(ServerController& controller, QWidget* parent = nullptr);
    ~ScheduleListView() override;

    DatabaseTableModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }
    QLabel* placeholder() const { return m_placeholder; }
    QPushButton* runButton() const { return m_run; }
    QPushButton* enableButton() const { return m_enable; }
    QPushButton* disableButton() const { return m_disable; }
    RunningCommandBar* runningBar() const { return m_running; }
    ConfirmationAlert* runAlert() const { return m_runAlert; }

    // The selected schedule's commands as a menu (the context menu's content); the caller owns it.
    QMenu* makeCommandMenu(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSchedules();
    void updateCommands();
    // The selected row's ID, name and whether it is on; no ID without a selection.
    struct Selected {
        QString id;
        QString name;
        std::optional<bool> enabled;
    };
    Selected selected() const;
    void askToRun();
    // Pops up the selected row's commands; from the keyboard the first is made current.
    void openMenuAt(const QPoint& position, bool fromKeyboard = false);

    ServerController& m_controller;
    QPointer<ServerController> m_watched;
    DatabaseTableModel* m_model;
    QStackedWidget* m_content = nullptr;
    QLabel* m_placeholder = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_run = nullptr;
    QPushButton* m_enable = nullptr;
    QPushButton* m_disable = nullptr;
    RunningCommandBar* m_running = nullptr;
    QPointer<ConfirmationAlert> m_runAlert;
};
