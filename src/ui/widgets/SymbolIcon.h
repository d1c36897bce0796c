#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// Our drawings of the symbols the windows show ("play.fill", "gearshape", ...), kept as monochrome
// SVG files in the resources: black marks the shape, white knocks holes into it. Each is tinted
// here to the colour it is shown in.
namespace SymbolIcon {

// Resource path of a symbol's drawing.
QString resourcePath(const QString& symbol);

// The symbol `size` logical pixels square in `color`, at the device pixel ratio `dpr`; a null
// pixmap when the drawing is missing.
QPixmap pixmap(const QString& symbol, const QColor& color, int size, qreal dpr = 1.0);

// An icon drawn in `color`, and in `disabledColor` when its button is disabled.
QIcon icon(const QString& symbol, const QColor& color, const QColor& disabledColor, int size,
           qreal dpr = 1.0);

// The same icon, drawn only when it is first shown and only at the sizes and in the states it is
// shown in: a button that stays hidden or enabled never draws the others.
QIcon drawnIcon(const QString& symbol, const QColor& color, const QColor& disabledColor);

} // namespace SymbolIcon
