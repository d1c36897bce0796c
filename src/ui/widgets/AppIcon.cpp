#include "AppIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Draws the SVG at whatever size is asked for, when it is asked for, so that no size is a blurry
// scaling of another and no large size is drawn before it is needed. The drawing is parsed once,
// when it is checked, and shared by every copy of the icon.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(std::shared_ptr<QSvgRenderer> renderer)
        : m_renderer(std::move(renderer))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        m_renderer->render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString key = u"vantorel-appicon:"_s + QString::number(size.width()) + u'x' +
                            QString::number(size.height()) + u':' + QString::number(int(mode));
        QPixmap result;
        if (QPixmapCache::find(key, &result))
            return result;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter, QRect(QPoint(), size), mode, state);
        painter.end();
        result = QPixmap::fromImage(std::move(image));
        if (mode == QIcon::Disabled)
            result = QIcon(result).pixmap(size, QIcon::Disabled);
        QPixmapCache::insert(key, result);
        return result;
    }

    // The sizes a window hands to the desktop for its title bar and task switcher.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }

    QIconEngine* clone() const override { return new SvgIconEngine(m_renderer); }
    QString key() const override { return u"VantorelSvgIconEngine"_s; }

private:
    std::shared_ptr<QSvgRenderer> m_renderer;
};

} // namespace

QString AppIcon::resourcePath()
{
    return u":/vantorel/AppIcon.svg"_s;
}

QIcon AppIcon::load(const QString& path)
{
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid())
        return QApplication::windowIcon();
    return QIcon(new SvgIconEngine(std::move(renderer)));
}

QIcon AppIcon::icon()
{
    static const QIcon icon = load(resourcePath());
    return icon;
}
