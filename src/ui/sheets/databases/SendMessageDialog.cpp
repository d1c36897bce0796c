/*
 * Builds a small window-modal form around one text field and reports the outcome through two
 * callbacks. The constructor lays out the widgets and ties the Send button to the text; ask() then
 * connects the callbacks and opens the dialog without blocking. Closing it by either button ends
 * in finished(), where the callbacks run and the dialog schedules its own deletion.
 */
#include "SendMessageDialog.h"

#include "SheetStyles.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int fieldWidth = 360;
} // namespace

SendMessageDialog::SendMessageDialog(QWidget* parent, const QString& title, const QString& message)
    : QDialog(parent)
    , m_message(new QPlainTextEdit(message, this))
{
    setObjectName(u"sendMessageDialog"_s);
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);

    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(u"titleLabel"_s);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(SheetStyles::title3());
    column->addWidget(heading);

    m_message->setObjectName(u"messageField"_s);
    m_message->setTabChangesFocus(true);
    // Room for five lines plus 12 pixels for the frame and margins: with a line spacing of 16 that
    // is 5 * 16 + 12 = 92.
    m_message->setFixedSize(fieldWidth, 5 * m_message->fontMetrics().lineSpacing() + 12);
    m_message->setAccessibleName(tr("Message"));
    column->addWidget(m_message);

    auto* buttons = new QDialogButtonBox(this);
    m_send = buttons->addButton(tr("Send"), QDialogButtonBox::AcceptRole);
    m_send->setObjectName(u"sendButton"_s);
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(u"cancelButton"_s);
    // Return in the text field starts a new line; the button is pressed on purpose.
    m_send->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    connect(m_send, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(buttons);

    const auto enableSend = [this] { m_send->setEnabled(!m_message->toPlainText().trimmed().isEmpty()); };
    connect(m_message, &QPlainTextEdit::textChanged, this, enableSend);
    // The prefilled text was set before the connection existed, so the button's first state is
    // worked out by hand.
    enableSend();
}

// Call this once per dialog: a second call would add a second handler, and both sets of callbacks
// would run on closing.
void SendMessageDialog::ask(std::function<void(const QString&)> onSend, std::function<void()> onClose)
{
    connect(this, &QDialog::finished, this,
            [this, onSend = std::move(onSend), onClose = std::move(onClose)](int result) {
                if (result == QDialog::Accepted && onSend)
                    onSend(m_message->toPlainText());
                if (onClose)
                    onClose();
                // Deletion waits for the event loop because this handler runs inside a signal of
                // the dialog itself.
                deleteLater();
            });
    open();
}
