/*
 * Produces square icon images by two routes: rendering an SVG through QIcon, or reading raw pixel
 * rows from the resources. Both report failure as a null image, so a caller can try the second and
 * fall back on the first.
 */
#include "IconDrawing.h"

#include <QIcon>
#include <QPixmap>
#include <QResource>
#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

std::atomic<int> svgDrawings{0};

int bytesPerPixel(QImage::Format format)
{
    return format == QImage::Format_Alpha8 ? 1 : 4;
}

QImage predrawn(const QString& name, int pixels, QImage::Format format)
{
    const QString file =
        name + u'@' + QString::number(pixels) + (format == QImage::Format_Alpha8 ? u".alpha"_s : u".argb"_s);
    const QResource resource(u":/vantorel/drawn/"_s + file);
    if (!resource.isValid())
        return {};
    const QByteArray bytes = resource.uncompressedData();
    const qsizetype row = qsizetype(pixels) * bytesPerPixel(format);
    // The image below reads as many bytes as it is told to, so the size must match exactly: at 16
    // pixels, 16 * 4 * 16 = 1024 for a picture and 256 for a coverage.
    if (bytes.size() != row * pixels)
        return {};
    // The QImage only borrows the bytes, which go when this function returns, so copy() gives it
    // its own. The row length is passed because rows are not padded: 22 pixels of Alpha8 take 22
    // bytes, not 24.
    return QImage(reinterpret_cast<const uchar*>(bytes.constData()), pixels, pixels, row, format).copy();
}

} // namespace

QImage IconDrawing::picture(const QString& svgPath, int pixels)
{
    // Counted before the outcome is known, so a failed drawing counts too.
    ++svgDrawings;
    // At a pixel ratio of 1 the engine draws exactly the size asked for, into a premultiplied image.
    const QPixmap drawn = QIcon(svgPath).pixmap(QSize(pixels, pixels), 1.0);
    if (drawn.isNull() || drawn.size() != QSize(pixels, pixels))
        return {};
    return drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage IconDrawing::coverage(const QString& svgPath, int pixels)
{
    const QImage drawing = picture(svgPath, pixels);
    if (drawing.isNull())
        return {};
    // On premultiplied pixels the coverage, alpha times (1 - grey), is alpha less the grey.
    QImage result(pixels, pixels, QImage::Format_Alpha8);
    for (int y = 0; y < pixels; ++y) {
        // Opaque black gives 255 - 0 = 255, opaque white 255 - 255 = 0, and an opaque grey of 100
        // gives 155.
        const auto* from = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        uchar* to = result.scanLine(y);
        for (int x = 0; x < pixels; ++x)
            to[x] = uchar(std::max(0, qAlpha(from[x]) - qGray(from[x])));
    }
    return result;
}

QImage IconDrawing::predrawnCoverage(const QString& name, int pixels)
{
    return predrawn(name, pixels, QImage::Format_Alpha8);
}

QImage IconDrawing::predrawnPicture(const QString& name, int pixels)
{
    return predrawn(name, pixels, QImage::Format_ARGB32_Premultiplied);
}

int IconDrawing::drawnFromSvg()
{
    return svgDrawings.load();
}
