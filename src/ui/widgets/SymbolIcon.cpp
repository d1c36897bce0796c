/*
 * Turns a symbol's drawing into tinted pixmaps and icons in two cached steps. coverage() keeps one
 * 8-bit mask per symbol and pixel size, independent of colour, and SymbolIcon::pixmap() tints that
 * mask and puts the result in QPixmapCache. icon() renders its pixmaps at once, while drawnIcon()
 * wraps a SymbolIconEngine that calls pixmap() only when Qt asks it to paint. A new colour
 * therefore costs a tinting pass, not another rendering of the drawing.
 */
#include "SymbolIcon.h"

#include "IconDrawing.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// The symbol's coverage at `pixels` square: what the build drew, or else drawn here once per
// symbol and size.
const QImage& coverage(const QString& symbol, int pixels)
{
    // Entries are never removed, so each symbol and size is kept until the program ends. Nothing
    // locks the hash, so calls have to come from one thread.
    static QHash<QString, QImage> drawn;
    const QString key = symbol + u'@' + QString::number(pixels);
    auto found = drawn.constFind(key);
    if (found != drawn.constEnd())
        return *found;

    QImage image = IconDrawing::predrawnCoverage(symbol, pixels);
    if (image.isNull())
        image = IconDrawing::coverage(SymbolIcon::resourcePath(symbol), pixels);
    // A null image is stored as well, so a symbol without a drawing is not looked for again.
    return *drawn.insert(key, image);
}

class SymbolIconEngine : public QIconEngine {
public:
    SymbolIconEngine(QString symbol, QColor color, QColor disabledColor)
        : m_symbol(std::move(symbol))
        , m_color(color)
        , m_disabledColor(disabledColor)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The pixmap is made for the pixel ratio of the device painted on, so it stays sharp on
        // scaled screens. A rectangle of 20 by 16 gets a 16 by 16 symbol at its top left corner,
        // not centred.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const int size = qMin(rect.width(), rect.height());
        painter->drawPixmap(QRect(rect.topLeft(), QSize(size, size)),
                            SymbolIcon::pixmap(m_symbol, colorFor(mode), size, dpr));
    }

    // `size` counts device pixels; QIcon sets the pixel ratio of what it hands on.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return SymbolIcon::pixmap(m_symbol, colorFor(mode), qMin(size.width(), size.height()));
    }

    QIconEngine* clone() const override { return new SymbolIconEngine(m_symbol, m_color, m_disabledColor); }
    QString key() const override { return u"VantorelSymbolIconEngine"_s; }

private:
    // Active and selected icons share the normal colour; only the disabled mode differs.
    QColor colorFor(QIcon::Mode mode) const { return mode == QIcon::Disabled ? m_disabledColor : m_color; }

    QString m_symbol;
    QColor m_color;
    QColor m_disabledColor;
};

} // namespace

QString SymbolIcon::resourcePath(const QString& symbol)
{
    return u":/vantorel/icons/"_s + symbol + u".svg"_s;
}

QPixmap SymbolIcon::pixmap(const QString& symbol, const QColor& color, int size, qreal dpr)
{
    // Rounded up so that a fractional ratio never leaves too few pixels: 15 at a ratio of 1.5 is
    // 22.5 and becomes 23.
    const int pixels = qCeil(size * dpr);
    // The ratio is part of the key beside the pixel count because the cached pixmap carries it: 32
    // at 1.0 and 16 at 2.0 have the same pixels but different logical sizes.
    const QString key = u"vantorel-symbol:"_s + symbol + u':' + QString::number(color.rgba(), 16) + u':' +
                        QString::number(pixels) + u':' + QString::number(dpr);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;

    // The reference points into the hash in coverage(), where a later insert can move the entries,
    // so the mask is used up before coverage() is called again.
    const QImage& mask = coverage(symbol, pixels);
    if (mask.isNull())
        return {};
    QImage tinted(pixels, pixels, QImage::Format_ARGB32);
    for (int y = 0; y < pixels; ++y) {
        const uchar* from = mask.constScanLine(y);
        auto* to = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        // The colour stays the same in every pixel and only alpha varies, as this unpremultiplied
        // format expects. Coverage 100 with a colour alpha of 128 gives 100 * 128 / 255 = 50.
        for (int x = 0; x < pixels; ++x)
            to[x] = qRgba(color.red(), color.green(), color.blue(), from[x] * color.alpha() / 255);
    }
    result = QPixmap::fromImage(std::move(tinted));
    result.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, result);
    return result;
}

QIcon SymbolIcon::icon(const QString& symbol, const QColor& color, const QColor& disabledColor, int size,
                       qreal dpr)
{
    QIcon result;
    const QPixmap normal = pixmap(symbol, color, size, dpr);
    result.addPixmap(normal, QIcon::Normal);
    result.addPixmap(normal, QIcon::Active);
    result.addPixmap(pixmap(symbol, disabledColor, size, dpr), QIcon::Disabled);
    return result;
}

QIcon SymbolIcon::drawnIcon(const QString& symbol, const QColor& color, const QColor& disabledColor)
{
    // QIcon takes ownership of the engine.
    return QIcon(new SymbolIconEngine(symbol, color, disabledColor));
}
