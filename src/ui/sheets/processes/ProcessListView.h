#pragma once

#include "ConfirmationAlert.h"
#include "ServerProcess.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class ProcessRow;
class QLabel;
class ServerController;

// The eight managed server processes with their state, Start at once, Stop and Restart after a
// confirmation, and the auto-restart option of the processes that have one. The rows are drawn
// from the controller's state on every change; the sheet keeps only the command awaiting
// confirmation. Each time it is shown it reads the auto-restart options again.
class ProcessListView : public QDialog {
    Q_OBJECT
public:
    explicit ProcessListView(ServerController& controller, QWidget* parent = nullptr);
    ~ProcessListView() override;

    ProcessRow* row(const QString& processID) const;
    std::optional<PendingProcessAction> pendingAction() const { return m_pending; }
    ConfirmationAlert* confirmationAlert() const { return m_alert; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildTitleBar();
    QWidget* buildList();
    void render();
    void confirm(const ServerProcess& process, const QString& verb);

    ServerController& m_controller;
    QList<ProcessRow*> m_rows;
    QLabel* m_message = nullptr;
    std::optional<PendingProcessAction> m_pending;
    QPointer<ConfirmationAlert> m_alert;
};
