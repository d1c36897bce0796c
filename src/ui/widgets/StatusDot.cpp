/*
 * Fills an antialiased circle with the named colour, looked up in the widget's palette at each
 * paint; setColor() asks for a repaint only when the colour differs.
 */
#include "StatusDot.h"

#include <QPainter>

StatusDot::StatusDot(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(12, 12);
}

void StatusDot::setColor(NamedColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void StatusDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(namedColor(m_color, palette()));
    painter.drawEllipse(QRectF(rect()));
}
