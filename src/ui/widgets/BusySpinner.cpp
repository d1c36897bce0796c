/*
 * Draws a ring of fading spokes that turns while work goes on. Changes of activity and of
 * visibility all pass through updateTimer(), which starts or stops the one timer; each tick moves
 * m_step on by one spoke and repaints.
 */
#include "BusySpinner.h"

#include <QPainter>
#include <QTimerEvent>

namespace {
constexpr int spinnerSize = 16;
constexpr int spokes = 8;
constexpr int frameMs = 90;
} // namespace

BusySpinner::BusySpinner(QWidget* parent)
    : QWidget(parent)
    , m_activeName(tr("Working"))
{
    setFixedSize(spinnerSize, spinnerSize);
}

void BusySpinner::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    updateTimer();
    updateName();
    update();
}

void BusySpinner::setActiveName(const QString& name)
{
    m_activeName = name;
    updateName();
}

void BusySpinner::updateName()
{
    // A spinner that still keeps its place after the work ended must not tell of work going on.
    setAccessibleName(m_active ? m_activeName : QString());
}

void BusySpinner::updateTimer()
{
    // Animates only while it can be seen.
    if (m_active && isVisible())
        m_timer.start(frameMs, this);
    else
        m_timer.stop();
}

void BusySpinner::showEvent(QShowEvent*)
{
    updateTimer();
}

void BusySpinner::hideEvent(QHideEvent*)
{
    updateTimer();
}

void BusySpinner::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return;
    m_step = (m_step + 1) % spokes;
    update();
}

void BusySpinner::paintEvent(QPaintEvent*)
{
    if (!m_active)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    QColor color = palette().color(QPalette::WindowText);
    for (int i = 0; i < spokes; ++i) {
        // How many ticks ago spoke i was the brightest; adding `spokes` keeps the remainder from
        // going negative. With m_step at 2, spoke 2 has age 0 and alpha 1.0, spoke 1 has age 1 and
        // alpha 0.9, and spoke 3 has age 7 and alpha 0.3.
        const int age = (m_step - i + spokes) % spokes;
        color.setAlphaF(1.0f - 0.8f * float(age) / spokes);
        painter.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.rotate(360.0 * i / spokes);
        // The outer end with its round cap reaches 6.6 + 0.9 = 7.5 pixels from the centre, inside
        // the 8 that the widget allows.
        painter.drawLine(QPointF(0, -3.2), QPointF(0, -6.6));
        painter.restore();
    }
}
