/*
 * Asks the user to confirm a destructive command in a window-modal alert, without blocking the
 * caller. The constructor prepares the buttons, and ask() opens the alert and reports through its
 * callbacks.
 */
#include "ConfirmationAlert.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

ConfirmationAlert::ConfirmationAlert(QWidget* parent, const QString& title, const QString& message,
                                     const QString& destructiveTitle)
    : QMessageBox(parent)
{
    setObjectName(u"confirmationAlert"_s);
    setIcon(QMessageBox::Warning);
    // A title bar holds one line; the alert's own text keeps the title's line breaks.
    setWindowTitle(QString(title).replace(u'\n', u' '));
    setText(title);
    setTextFormat(Qt::PlainText);
    setInformativeText(message);
    m_destructive = addButton(destructiveTitle, QMessageBox::DestructiveRole);
    m_destructive->setObjectName(u"destructiveButton"_s);
    m_cancel = addButton(QMessageBox::Cancel);
    m_cancel->setObjectName(u"cancelButton"_s);
    // Return and Escape both lead to Cancel, so the command needs a deliberate choice.
    setDefaultButton(m_cancel);
    setEscapeButton(m_cancel);
    setWindowModality(Qt::WindowModal);
}

void ConfirmationAlert::ask(std::function<void()> onConfirm, std::function<void()> onClose)
{
    connect(this, &QMessageBox::finished, this,
            [this, onConfirm = std::move(onConfirm), onClose = std::move(onClose)] {
                const bool confirmed = clickedButton() == m_destructive;
                if (confirmed && onConfirm)
                    onConfirm();
                // Runs after either answer, and after onConfirm when that ran.
                if (onClose)
                    onClose();
                // The alert deletes itself, so it must be created with new and asked only once.
                deleteLater();
            });
    open();
}
