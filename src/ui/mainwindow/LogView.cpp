#include "LogView.h"

#include "NamedColors.h"
#include "TextStyles.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int viewHeight = 58;
constexpr int padding = 6;
constexpr qreal cornerRadius = 8;
} // namespace

LogView::LogView(QWidget* parent)
    : QWidget(parent)
    , m_editor(new QPlainTextEdit(this))
{
    setFixedHeight(viewHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);

    m_editor->setObjectName(QStringLiteral("logText"));
    m_editor->setAccessibleName(tr("Log"));
    m_editor->setReadOnly(true);
    m_editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editor->setFont(TextStyles::monospacedCaption());
    m_editor->document()->setDocumentMargin(padding);
    m_editor->viewport()->setAutoFillBackground(false);
    applyPalette();
}

void LogView::setText(const QString& text)
{
    // Compared with what was set, not with the document, which would first have to be read back.
    if (text == m_text)
        return;
    m_text = text;
    // Replacing the text would jump back to the top; the reader's place is kept instead.
    QScrollBar* bar = m_editor->verticalScrollBar();
    const int position = bar->value();
    m_editor->setPlainText(text);
    bar->setValue(position);
}

QString LogView::text() const
{
    return m_editor->toPlainText();
}

void LogView::setStatus(LogStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    update();
}

QColor LogView::backgroundColor() const
{
    return logBackgroundColor(m_status);
}

void LogView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyPalette();
}

void LogView::applyPalette()
{
    // The background is always light, so the text and the scroll bar use the light palette even
    // while the rest of the window is dark.
    QPalette light = QApplication::style()->standardPalette();
    light.setColor(QPalette::Base, Qt::transparent);
    light.setColor(QPalette::Window, Qt::transparent);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::WindowText, Qt::black);
    if (m_editor->palette() != light)
        m_editor->setPalette(light);
}

void LogView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(path, backgroundColor());
}
