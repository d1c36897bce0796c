#pragma once

#include "CloseDatabaseAlert.h"
#include "ConfirmationAlert.h"
#include "SendMessageDialog.h"

#include <QDialog>
#include <QPointer>

class DatabaseTableModel;
class QLabel;
class QMenu;
class RunningCommandBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class ServerController;

// The hosted databases as a sortable table with their state, each row with the commands its
// state allows: Open at once, Close and Pause after a question, Resume at once; and a message to
// every connected client. The same commands act on the selected row from buttons under the table,
// its context menu and the keyboard (Return or Space opens the menu), so a keyboard and a screen
// reader reach them; a running command shows its time and can be cancelled there. Everything shown comes from
// the controller's database table; the sheet keeps the sort order and the question being asked. While it is
// shown, the table is listed again with every status check.
class DatabaseListView : public QDialog {
    Q_OBJECT
public:
    explicit DatabaseListView(ServerController& controller, QWidget* parent = nullptr);
    ~DatabaseListView() override;

    DatabaseTableModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }
    // The placeholder: no databases, or the tool's own words when it printed no table.
    QLabel* placeholder() const { return m_placeholder; }
    // The command buttons of the row for `database` (its ID or file name), in their order.
    QList<QPushButton*> rowButtons(const QString& database) const;
    QPushButton* sendMessageButton() const { return m_sendMessage; }
    // The commands under the table, acting on the selected database: Open, Close, Pause, Resume.
    QList<QPushButton*> selectionButtons() const { return m_selectionButtons; }
    RunningCommandBar* runningBar() const { return m_running; }
    // The selected database's commands as a menu (the context menu's content); the caller owns it.
    QMenu* makeCommandMenu(QWidget* parent);

    ConfirmationAlert* confirmationAlert() const { return m_pauseAlert; }
    CloseDatabaseAlert* closeAlert() const { return m_closeAlert; }
    SendMessageDialog* sendMessageDialog() const { return m_sendDialog; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTitleBar();
    QWidget* buildTable();
    void showDatabases();
    void fitColumns();
    void placeRowCommands();
    QWidget* makeRowCommands(const QString& database, const QString& fileName, int state, bool busy,
                             bool enabled);
    void act(int action, const QString& database, const QString& fileName);
    void updateSelectionCommands();
    // The selected row; empty when none is selected.
    QStringList selectedRow() const;
    // Pops up the selected row's commands; from the keyboard the first is made current.
    void openMenuAt(const QPoint& position, bool fromKeyboard = false);
    void askToClose(const QString& database, const QString& fileName);
    void askToPause(const QString& database, const QString& fileName);
    void askForMessage();

    ServerController& m_controller;
    // The same controller, for the destructor: the sheet may outlive it in a window's teardown.
    QPointer<ServerController> m_watched;
    DatabaseTableModel* m_model;
    QStackedWidget* m_content = nullptr;
    QLabel* m_placeholder = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_sendMessage = nullptr;
    QList<QPushButton*> m_selectionButtons;
    RunningCommandBar* m_running = nullptr;
    QPointer<ConfirmationAlert> m_pauseAlert;
    QPointer<CloseDatabaseAlert> m_closeAlert;
    QPointer<SendMessageDialog> m_sendDialog;
};
