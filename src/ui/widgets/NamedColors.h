#pragma once

#include "ServerStatus.h"

#include <QColor>

class QPalette;

// The few colours the windows name (green for a running server, red for a stopped one, ...).
// Each comes in a light and a dark variant, picked from the palette in use, so that it reads well
// on either background.
enum class NamedColor {
    green,
    red,
    orange,
    gray,
};

QColor namedColor(NamedColor color, const QPalette& palette);

// Whether the palette draws light text on a dark window.
bool isDarkPalette(const QPalette& palette);

// Secondary text and symbols: the window text, faded.
QColor secondaryColor(const QPalette& palette);

// The faint fill behind the status section and the cards.
QColor cardFillColor(const QPalette& palette);

// The log's background, always light: white, pale green after a success, pale red after a failure.
QColor logBackgroundColor(LogStatus status);
