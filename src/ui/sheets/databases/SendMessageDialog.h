#pragma once

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;

// A message to the connected clients: the text (prefilled), "Send" and "Cancel". Send is
// enabled while the text holds more than white space. Window-modal, opened without blocking;
// `onSend` runs only for Send, with the text as typed, and `onClose` however the dialog closes.
// The dialog deletes itself when closed.
class SendMessageDialog : public QDialog {
    Q_OBJECT
public:
    SendMessageDialog(QWidget* parent, const QString& title, const QString& message);

    QPlainTextEdit* messageField() const { return m_message; }
    QPushButton* sendButton() const { return m_send; }
    QPushButton* cancelButton() const { return m_cancel; }

    void ask(std::function<void(const QString& message)> onSend, std::function<void()> onClose);

private:
    QPlainTextEdit* m_message;
    QPushButton* m_send;
    QPushButton* m_cancel;
};
