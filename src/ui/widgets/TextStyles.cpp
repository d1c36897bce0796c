/*
 * Derives every text style from QApplication::font() at the moment of the call. Nothing is cached,
 * so a font fetched earlier does not follow a later change of the application font.
 */
#include "TextStyles.h"

#include <QApplication>
#include <QFontDatabase>

namespace {

// `base` resized by `factor`, whether the desktop gave its size in points or in pixels.
QFont resized(QFont font, const QFont& base, qreal factor)
{
    // Qt reports a point size of -1 for a font sized in pixels. A 10 point base at 1.55 gives 15.5
    // points; a 15 pixel base gives 23.25, rounded to 23.
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(base.pixelSize() * factor));
    return font;
}

QFont scaled(qreal factor, QFont::Weight weight = QFont::Normal)
{
    QFont font = resized(QApplication::font(), QApplication::font(), factor);
    font.setWeight(weight);
    return font;
}

} // namespace

QFont TextStyles::title2()
{
    return scaled(1.55, QFont::Bold);
}

QFont TextStyles::headline()
{
    return scaled(1.1, QFont::DemiBold);
}

QFont TextStyles::subheadline()
{
    return scaled(1.0);
}

QFont TextStyles::caption()
{
    return scaled(0.9);
}

QFont TextStyles::monospacedCaption()
{
    // The family comes from the system's fixed-width font but the size from the application font,
    // so it matches caption().
    return resized(QFontDatabase::systemFont(QFontDatabase::FixedFont), QApplication::font(), 0.9);
}
