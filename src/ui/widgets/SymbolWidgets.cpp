/*
 * Keeps symbols on labels and buttons in step with the palette. Each widget stores its symbol and
 * a ColorFor function rather than a finished colour, and its render() calls that function with the
 * current palette, first from the constructor and again after a palette or style change.
 * SymbolLabel holds a finished pixmap, so it puts off drawing while hidden; the buttons hold an
 * icon from SymbolIcon::drawnIcon(), which already draws on demand. The ColorFor passed in must
 * not be empty, since calling an empty std::function throws.
 */
#include "SymbolWidgets.h"

#include "NamedColors.h"
#include "SymbolIcon.h"

#include <QEvent>

namespace {

constexpr int actionIconSize = 16;

bool isRestyle(const QEvent* event)
{
    return event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange;
}

} // namespace

ColorFor secondaryTint()
{
    return [](const QPalette& palette) { return secondaryColor(palette); };
}

SymbolLabel::SymbolLabel(const QString& symbol, ColorFor tint, int size, QWidget* parent)
    : QLabel(parent)
    , m_symbol(symbol)
    , m_tint(std::move(tint))
    , m_size(size)
{
    setFixedSize(size, size);
    // The label is not visible yet, so this only leaves it marked stale; showEvent() does the
    // first drawing.
    render();
}

void SymbolLabel::setSymbol(const QString& symbol, ColorFor tint)
{
    m_symbol = symbol;
    m_tint = std::move(tint);
    render();
}

void SymbolLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (isRestyle(event))
        render();
}

void SymbolLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    if (m_stale)
        render();
}

void SymbolLabel::render()
{
    // A symbol that is not on screen is drawn when it is shown.
    m_stale = !isVisible();
    // Hidden labels return before the tint is evaluated, so several changes while hidden cost one
    // drawing, with the palette and pixel ratio in force when the label is shown.
    if (m_stale)
        return;
    setPixmap(SymbolIcon::pixmap(m_symbol, m_tint(palette()), m_size, devicePixelRatioF()));
}

SymbolButton::SymbolButton(const QString& symbol, ColorFor tint, int size, const QString& accessibleName,
                           const QString& toolTip, QWidget* parent)
    : QToolButton(parent)
    , m_symbol(symbol)
    , m_tint(std::move(tint))
{
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(size, size));
    setAccessibleName(accessibleName);
    setToolTip(toolTip);
    render();
}

void SymbolButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (isRestyle(event))
        render();
}

void SymbolButton::render()
{
    const QColor color = m_tint(palette());
    // The icon carries the enabled and the disabled colour, so enabling or disabling the button
    // needs no new render().
    setIcon(SymbolIcon::drawnIcon(m_symbol, color, secondaryColor(palette())));
}

ActionButton::ActionButton(const QString& title, const QString& symbol, ColorFor iconColor, QWidget* parent)
    : QPushButton(title, parent)
    , m_symbol(symbol)
    , m_iconColor(std::move(iconColor))
{
    // The size hint plays no part in the width, so every button of a row gets the same share.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumHeight(32);
    setIconSize(QSize(actionIconSize, actionIconSize));
    render();
}

QColor ActionButton::currentIconColor() const
{
    // Follows the same choice that the icon from render() makes by its mode, so the two have to be
    // changed together.
    return isEnabled() ? m_iconColor(palette()) : secondaryColor(palette());
}

void ActionButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (isRestyle(event))
        render();
}

void ActionButton::render()
{
    setIcon(SymbolIcon::drawnIcon(m_symbol, m_iconColor(palette()), secondaryColor(palette())));
}
