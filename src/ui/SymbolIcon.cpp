/*
 * Turns an SVG drawing from the program's resources into a one-colour pixmap: the drawing is
 * rendered once, its opacity and darkness become a coverage mask, and the mask is filled with the
 * wanted colour. The icon function runs that path once for each state it fills.
 */
#include "SymbolIcon.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

using namespace Qt::StringLiterals;

QString SymbolIcon::resourcePath(const QString& symbol)
{
    return u":/vantorel/icons/"_s + symbol + u".svg"_s;
}

QPixmap SymbolIcon::pixmap(const QString& symbol, const QColor& color, int size, qreal dpr)
{
    QSvgRenderer renderer(resourcePath(symbol));
    if (!renderer.isValid())
        return {};
    // Rounded up so that a fractional ratio does not cut the drawing short: size 18 at ratio 1.25
    // is 22.5, hence 23 pixels.
    const int pixels = qCeil(size * dpr);
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    // Black keeps its coverage and white removes it, so white strokes drawn over black become
    // holes; the coverage left is then painted in the wanted colour.
    for (int y = 0; y < pixels; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pixels; ++x) {
            const QRgb pixel = line[x];
            // Colours in this format are not premultiplied, so grey and alpha are read
            // independently: black at alpha 128 gives 128 * 255 / 255 = 128, opaque white gives 0.
            const int coverage = qAlpha(pixel) * (255 - qGray(pixel)) / 255;
            line[x] = qRgba(color.red(), color.green(), color.blue(), coverage * color.alpha() / 255);
        }
    }
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(dpr);
    return result;
}

QIcon SymbolIcon::icon(const QString& symbol, const QColor& color, const QColor& disabledColor, int size,
                       qreal dpr)
{
    QIcon result;
    result.addPixmap(pixmap(symbol, color, size, dpr), QIcon::Normal);
    result.addPixmap(pixmap(symbol, color, size, dpr), QIcon::Active);
    result.addPixmap(pixmap(symbol, disabledColor, size, dpr), QIcon::Disabled);
    return result;
}
