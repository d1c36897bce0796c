#include "AppIcon.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

QString AppIcon::resourcePath()
{
    return u":/vantorel/AppIcon.svg"_s;
}

QIcon AppIcon::load(const QString& path)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QApplication::windowIcon();
    // Drawn at each size the desktop asks for most, so no size is a blurry scaling of another.
    QIcon icon;
    for (const int size : {16, 24, 32, 40, 48, 64, 80, 128, 256, 512}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon AppIcon::icon()
{
    static const QIcon icon = load(resourcePath());
    return icon;
}
