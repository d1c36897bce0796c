#include "ElapsedClock.h"

ElapsedClock::ElapsedClock(QObject* parent)
    : QObject(parent)
{
    // A coarse timer may fire several per cent early, which read as whole seconds shows a second
    // twice and then skips one; each tick is aimed at the next second boundary instead.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        scheduleNextTick();
        Q_EMIT ticked();
    });
}

void ElapsedClock::follow(const QDateTime& since)
{
    if (since == m_since && (m_timer.isActive() || !since.isValid()))
        return;
    m_since = since;
    if (!since.isValid()) {
        m_timer.stop();
        return;
    }
    scheduleNextTick();
}

qint64 ElapsedClock::seconds() const
{
    if (!m_since.isValid())
        return 0;
    return qMax<qint64>(0, m_since.msecsTo(QDateTime::currentDateTime()) / 1000);
}

void ElapsedClock::scheduleNextTick()
{
    const qint64 elapsed = qMax<qint64>(0, m_since.msecsTo(QDateTime::currentDateTime()));
    // A few milliseconds past the boundary, so the reading there is the new second.
    constexpr qint64 margin = 5;
    m_timer.start(static_cast<int>(1000 - elapsed % 1000 + margin));
}
