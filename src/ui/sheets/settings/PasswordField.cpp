#include "PasswordField.h"

#include "NamedColors.h"
#include "SymbolIcon.h"

#include <QAction>
#include <QEvent>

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

void PasswordField::renderToggle()
{
    const bool visible = isPasswordVisible();
    const QColor color = secondaryColor(palette());
    m_toggle->setIcon(SymbolIcon::icon(visible ? u"eye.slash"_s : u"eye"_s, color, color, eyeSize, devicePixelRatioF()));
    m_toggle->setText(visible ? u"Hide password"_s : u"Show password"_s);
    m_toggle->setToolTip(m_toggle->text());
}
