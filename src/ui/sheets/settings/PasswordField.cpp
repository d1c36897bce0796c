#include "PasswordField.h"

#include "NamedColors.h"
#include "SymbolIcon.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int eyeSize = 16;
} // namespace

PasswordField::PasswordField(QWidget* parent)
    : QLineEdit(parent)
    , m_toggle(new QAction(this))
{
    setEchoMode(QLineEdit::Password);
    m_toggle->setObjectName(u"passwordVisibilityAction"_s);
    addAction(m_toggle, QLineEdit::TrailingPosition);
    // The field's own button for the action takes no focus, which leaves keyboard users without a
    // way to it: it joins the Tab order, and draws a focus frame since it draws no other.
    for (QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->defaultAction() == m_toggle)
            m_toggleButton = button;
    }
    if (m_toggleButton) {
        m_toggleButton->setFocusPolicy(Qt::TabFocus);
        m_toggleButton->installEventFilter(this);
    }
    connect(m_toggle, &QAction::triggered, this, [this] { setPasswordVisible(!isPasswordVisible()); });
    renderToggle();
}

void PasswordField::setPasswordVisible(bool visible)
{
    setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
    renderToggle();
}

void PasswordField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        renderToggle();
}

bool PasswordField::eventFilter(QObject* watched, QEvent* event)
{
    // Painted before the button paints its symbol, so the frame lies beneath it.
    if (watched == m_toggleButton && event->type() == QEvent::Paint && m_toggleButton->hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(m_toggleButton);
        option.backgroundColor = palette().color(QPalette::Base);
        QPainter painter(m_toggleButton);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, m_toggleButton);
    }
    return QLineEdit::eventFilter(watched, event);
}

void PasswordField::renderToggle()
{
    const bool visible = isPasswordVisible();
    const QColor color = secondaryColor(palette());
    m_toggle->setIcon(
        SymbolIcon::icon(visible ? u"eye.slash"_s : u"eye"_s, color, color, eyeSize, devicePixelRatioF()));
    m_toggle->setText(visible ? tr("Hide password") : tr("Show password"));
    m_toggle->setToolTip(m_toggle->text());
}
