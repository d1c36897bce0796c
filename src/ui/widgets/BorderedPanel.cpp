/*
 * Paints a filled and outlined rectangle as a widget's background, its corners rounded by the
 * radius given at construction.
 */
#include "BorderedPanel.h"

#include "SheetStyles.h"

#include <QPainter>
#include <QPainterPath>

BorderedPanel::BorderedPanel(qreal cornerRadius, QWidget* parent)
    : QWidget(parent)
    , m_radius(cornerRadius)
{
}

void BorderedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the one-pixel line falls on whole pixels.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(frame, m_radius, m_radius);
    // Filled before the outline is drawn: the fill reaches the middle of the line and would
    // otherwise cover its inner half.
    painter.fillPath(path, palette().color(QPalette::Base));
    painter.setPen(QPen(SheetStyles::borderColor(), 1));
    painter.drawPath(path);
}
