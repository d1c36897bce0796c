#include "AppIcon.h"

#include "IconDrawing.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>

using namespace Qt::StringLiterals;

namespace {

// Draws the SVG at whatever size is asked for, when it is asked for, so that no size is a blurry
// scaling of another and no large size is drawn before it is needed. The sizes the build drew
// ahead (the main window's) are read instead of drawn.
class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const int size = qMin(rect.width(), rect.height());
        QPixmap drawn = pixmap(QSize(size, size) * dpr, mode, state);
        drawn.setDevicePixelRatio(dpr);
        painter->drawPixmap(QRect(rect.topLeft(), QSize(size, size)), drawn);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int pixels = qMin(size.width(), size.height());
        const QString key =
            u"vantorel-appicon:"_s + QString::number(pixels) + u':' + QString::number(int(mode));
        QPixmap result;
        if (QPixmapCache::find(key, &result))
            return result;
        QImage image = IconDrawing::predrawnPicture(u"AppIcon"_s, pixels);
        if (image.isNull())
            image = IconDrawing::picture(AppIcon::resourcePath(), pixels);
        result = QPixmap::fromImage(std::move(image));
        if (mode == QIcon::Disabled)
            result = QIcon(result).pixmap(QSize(pixels, pixels), QIcon::Disabled);
        QPixmapCache::insert(key, result);
        return result;
    }

    // The sizes a window hands to the desktop for its title bar and task switcher.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }

    QIconEngine* clone() const override { return new AppIconEngine; }
    QString key() const override { return u"VantorelAppIconEngine"_s; }
};

} // namespace

QString AppIcon::resourcePath()
{
    return u":/vantorel/AppIcon.svg"_s;
}

QIcon AppIcon::icon()
{
    static const QIcon icon(new AppIconEngine);
    return icon;
}
