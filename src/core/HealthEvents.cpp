/*
 * Passes each refresh to its own counter and repacks the result as EventCounts.
 */
#include "HealthEvents.h"

HealthEventSource::HealthEventSource(QString logPath)
    : m_counter(std::move(logPath))
{
}

EventCounts HealthEventSource::refresh(const QDateTime& now)
{
    const RecentEventCounter::Counts counts = m_counter.refresh(now);
    return {counts.errors, counts.warnings, counts.problem};
}
