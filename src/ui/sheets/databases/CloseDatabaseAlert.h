#pragma once

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The question before a database is closed, laid out like the program's other alerts: the
// title, a message for the users (prefilled), the delay they get in seconds (0 to 3,600), and the
// "Close" and "Cancel" buttons. Window-modal and opened without blocking; `onConfirm` runs only
// for Close, with the message and the delay as they stand, and `onClose` runs however the alert
// closes, after `onConfirm`. The alert deletes itself when closed.
class CloseDatabaseAlert : public QDialog {
    Q_OBJECT
public:
    CloseDatabaseAlert(QWidget* parent, const QString& title, const QString& message);

    static constexpr int longestDelaySeconds = 3600;

    QString title() const;
    QPlainTextEdit* messageField() const { return m_message; }
    QSpinBox* delayField() const { return m_delay; }
    QPushButton* destructiveButton() const { return m_close; }
    QPushButton* cancelButton() const { return m_cancel; }

    void ask(std::function<void(const QString& message, int delaySeconds)> onConfirm,
             std::function<void()> onClose);

private:
    QString m_title;
    QPlainTextEdit* m_message;
    QSpinBox* m_delay;
    QPushButton* m_close;
    QPushButton* m_cancel;
};
