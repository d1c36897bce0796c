#pragma once

#include <QMessageBox>
#include <functional>

// A question over a sheet before a destructive command: the title, a message, the destructive
// button and the standard Cancel button. It is window-modal and opened without blocking, so the
// event loop keeps running while it waits; `onConfirm` runs only for the destructive button, and
// `onClose` runs however the alert closes (button, Escape, or its window being closed), after
// `onConfirm`. The alert deletes itself when closed.
class ConfirmationAlert : public QMessageBox {
    Q_OBJECT
public:
    ConfirmationAlert(QWidget* parent, const QString& title, const QString& message,
                      const QString& destructiveTitle);

    QPushButton* destructiveButton() const { return m_destructive; }
    QPushButton* cancelButton() const { return m_cancel; }

    // Shows the alert; the handlers run when it closes.
    void ask(std::function<void()> onConfirm, std::function<void()> onClose);

private:
    QPushButton* m_destructive;
    QPushButton* m_cancel;
};
