/*
 * Derives the windows' colours from the palette passed in, so callers must ask again after a
 * palette change. The log background is the exception: it depends on the status alone.
 */
#include "NamedColors.h"

#include <QPalette>

bool isDarkPalette(const QPalette& palette)
{
    // Compares the two colours with each other instead of with a fixed threshold: a window at 30
    // with text at 240 is dark, and equal lightness counts as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QColor namedColor(NamedColor color, const QPalette& palette)
{
    const bool dark = isDarkPalette(palette);
    switch (color) {
    case NamedColor::green:
        return dark ? QColor(48, 209, 88) : QColor(40, 167, 69);
    case NamedColor::red:
        return dark ? QColor(255, 69, 58) : QColor(225, 45, 35);
    case NamedColor::orange:
        return dark ? QColor(255, 159, 10) : QColor(230, 126, 0);
    case NamedColor::gray:
        return dark ? QColor(152, 152, 157) : QColor(142, 142, 147);
    }
    return palette.color(QPalette::WindowText);
}

QColor secondaryColor(const QPalette& palette)
{
    QColor color = palette.color(QPalette::WindowText);
    // Fading the text colour suits both appearances, so no dark variant is needed.
    color.setAlphaF(0.55f);
    return color;
}

QColor cardFillColor(const QPalette& palette)
{
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(isDarkPalette(palette) ? 0.07f : 0.05f);
    return color;
}

QColor logBackgroundColor(LogStatus status)
{
    switch (status) {
    case LogStatus::neutral:
        return Qt::white;
    case LogStatus::success:
        return QColor::fromRgbF(0.9f, 0.98f, 0.9f);
    case LogStatus::error:
        return QColor::fromRgbF(1.0f, 0.92f, 0.92f);
    }
    return Qt::white;
}
