/*
 * Builds a modal question about closing a database and hands the answer to callbacks. The
 * constructor lays out the widgets and ties the two buttons to accept and reject, which both end
 * in QDialog's finished signal. ask() hangs the callbacks on that signal and then opens the
 * dialog, so a button, Escape and the window's own close all take one path. Call ask() once for
 * each alert and create the alert on the heap, since it deletes itself at the end.
 */
#include "CloseDatabaseAlert.h"

#include "TextStyles.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int iconSize = 48;
constexpr int fieldWidth = 300;
} // namespace

CloseDatabaseAlert::CloseDatabaseAlert(QWidget* parent, const QString& title, const QString& message)
    : QDialog(parent)
    , m_title(title)
    , m_message(new QPlainTextEdit(message, this))
    , m_delay(new QSpinBox(this))
{
    setObjectName(u"closeDatabaseAlert"_s);
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);

    auto* row = new QHBoxLayout(this);
    row->setSpacing(16);
    auto* icon = new QLabel(this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    row->addLayout(column, 1);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(u"titleLabel"_s);
    // The title can hold a file name, so characters that look like markup are shown as they are.
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeading | Qt::AlignTop);
    m_message->setObjectName(u"messageField"_s);
    // Tab moves on to the delay field instead of entering a tab character in the message.
    m_message->setTabChangesFocus(true);
    // Four lines of text plus 12 pixels: with a line spacing of 16 the field is 4 * 16 + 12 = 76
    // high, and a longer message scrolls.
    m_message->setFixedSize(fieldWidth, 4 * m_message->fontMetrics().lineSpacing() + 12);
    m_message->setAccessibleName(tr("Message to the users"));
    form->addRow(tr("Message:"), m_message);
    m_delay->setObjectName(u"delayField"_s);
    // The spin box holds its value inside this range, so ask() passes the delay on without
    // checking it again.
    m_delay->setRange(0, longestDelaySeconds);
    m_delay->setValue(0);
    m_delay->setGroupSeparatorShown(true);
    m_delay->setSuffix(tr(" s", "seconds"));
    m_delay->setAccessibleName(tr("Delay in seconds"));
    form->addRow(tr("Delay:"), m_delay);
    column->addLayout(form);
    auto* help =
        new QLabel(tr("Users get the message and are disconnected when the delay has passed."), this);
    help->setFont(TextStyles::caption());
    help->setForegroundRole(QPalette::PlaceholderText);
    help->setWordWrap(true);
    column->addWidget(help);

    auto* buttons = new QDialogButtonBox(this);
    m_close = buttons->addButton(tr("Close"), QDialogButtonBox::DestructiveRole);
    m_close->setObjectName(u"destructiveButton"_s);
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(u"cancelButton"_s);
    // As in the other alerts, Return does not close a database by accident.
    m_close->setAutoDefault(false);
    m_cancel->setDefault(true);
    // The button box reports no accepted or rejected signal for a button with the destructive
    // role, so the clicks are connected directly.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(buttons);
}

QString CloseDatabaseAlert::title() const
{
    return m_title;
}

void CloseDatabaseAlert::ask(std::function<void(const QString&, int)> onConfirm,
                             std::function<void()> onClose)
{
    connect(this, &QDialog::finished, this,
            [this, onConfirm = std::move(onConfirm), onClose = std::move(onClose)](int result) {
                if (result == QDialog::Accepted && onConfirm)
                    onConfirm(m_message->toPlainText(), m_delay->value());
                if (onClose)
                    onClose();
                // Deferred, because the dialog is still in the middle of emitting its own signal
                // here.
                deleteLater();
            });
    open();
}
