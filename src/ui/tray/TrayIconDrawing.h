#pragma once

#include <QColor>
#include <QIcon>

class QPalette;

// The tray's picture: the program's icon with a dot in the status colour in its lower right
// corner, ringed in the window colour so that it stands apart from the icon and the panel.
namespace TrayIconDrawing {

// The sizes drawn, from the smallest panel to a high-density one.
inline constexpr int sizes[] = {16, 22, 24, 32, 48, 64};

QIcon withDot(const QIcon& base, const QColor& dot, const QPalette& palette);

} // namespace TrayIconDrawing
