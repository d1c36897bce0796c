#include "TrayIconDrawing.h"

#include <QPainter>
#include <QPalette>

QIcon TrayIconDrawing::withDot(const QIcon& base, const QColor& dot, const QPalette& palette)
{
    QIcon result;
    for (const int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The icon's own pixmap, which it keeps, rather than a fresh drawing of the SVG.
        painter.drawPixmap(0, 0, base.pixmap(QSize(size, size)));
        // Large enough to read at 16 pixels, small enough to leave the icon recognisable.
        const qreal diameter = size * 0.45;
        const qreal ring = qMax(1.0, size / 16.0);
        const QRectF circle(size - diameter, size - diameter, diameter, diameter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.color(QPalette::Window));
        painter.drawEllipse(circle);
        painter.setBrush(dot);
        painter.drawEllipse(circle.adjusted(ring, ring, -ring, -ring));
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}
