/*
 * Draws the button's symbol in a full and a faint colour and makes the icon again when the palette
 * or style changes, because its colours are fixed at the moment it is made.
 */
#include "ProcessButton.h"

#include "SymbolIcon.h"

#include <QEvent>

namespace {
constexpr int symbolSize = 15;
} // namespace

ProcessButton::ProcessButton(const QString& symbol, NamedColor color, const QString& help,
                             const QString& accessibleName, QWidget* parent)
    : QToolButton(parent)
    , m_symbol(symbol)
    , m_color(color)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(symbolSize, symbolSize));
    setToolTip(help);
    setAccessibleName(accessibleName);
    render();
}

void ProcessButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        render();
}

void ProcessButton::render()
{
    QColor faint = secondaryColor(palette());
    // Half of the alpha the colour already has, not a fixed 0.5: an alpha of 0.6 becomes 0.3.
    faint.setAlphaF(faint.alphaF() * 0.5f);
    setIcon(
        SymbolIcon::icon(m_symbol, namedColor(m_color, palette()), faint, symbolSize, devicePixelRatioF()));
}
