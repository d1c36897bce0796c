#pragma once

#include "ClientColumns.h"
#include "ConfirmationAlert.h"
#include "SendMessageDialog.h"

#include <QDialog>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <optional>

class ClientTableDelegate;
class ClientTableModel;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableView;
class ServerController;

// The connected clients as a sortable table, with the automatic refresh switch, a refresh button
// and a disconnect button per row that asks for confirmation first. Everything shown comes from
// the controller's client table and disconnection state; the sheet keeps only the sort order and
// the row awaiting confirmation, both lost when it closes; the columns the user chose to see are
// kept in the settings.
class ClientListView : public QDialog {
    Q_OBJECT
public:
    explicit ClientListView(ServerController& controller, QWidget* parent = nullptr);
    ~ClientListView() override;

    ClientTableModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }
    // The row whose disconnection awaits confirmation; set exactly while the alert is shown.
    std::optional<QStringList> clientPendingDisconnect() const { return m_pending; }
    ConfirmationAlert* confirmationAlert() const { return m_alert; }
    // Writes to the selected client; enabled while a row is selected.
    QPushButton* sendMessageButton() const { return m_sendMessage; }
    // Disconnects the selected client, after the same question as the row's button.
    QPushButton* disconnectButton() const { return m_disconnect; }
    SendMessageDialog* sendMessageDialog() const { return m_sendDialog; }
    // The menu of columns to show, while it is open (from the header, or the table's context menu).
    QMenu* columnMenu() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildTitleBar();
    QWidget* buildTable();
    void fitColumns();
    void applyColumnChoice();
    void showColumnMenu(const QPoint& at);
    void chooseColumn(const QString& title, bool shown);
    void showClients();
    void showDisconnection();
    void placeProgressIndicators();
    void askToDisconnect(int row);
    void enableSendMessage();
    void askForMessage();

    ServerController& m_controller;
    ClientTableModel* m_model;
    ClientTableDelegate* m_delegate = nullptr;
    QCheckBox* m_autoRefresh = nullptr;
    QStackedWidget* m_content = nullptr;
    QLabel* m_emptyLabel = nullptr;
    QTableView* m_table = nullptr;
    QList<QPersistentModelIndex> m_progressCells;
    bool m_columnsSizedByUser = false;
    bool m_fittingColumns = false;
    std::optional<QStringList> m_pending;
    QPointer<ConfirmationAlert> m_alert;
    QPushButton* m_sendMessage = nullptr;
    QPushButton* m_disconnect = nullptr;
    QPointer<SendMessageDialog> m_sendDialog;
    ClientColumns::Choice m_columnChoice;
    QPointer<QMenu> m_columnMenu;
};
