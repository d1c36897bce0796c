#include "RecentEventCounter.h"

#include "EventLog.h"

#include <algorithm>

RecentEventCounter::RecentEventCounter(QString logPath)
    : m_reader(std::move(logPath))
{
}

void RecentEventCounter::keep(const EventLine& event, qint64 windowStart, bool newestFirst)
{
    if (event.level != EventLine::Level::Error && event.level != EventLine::Level::Warning)
        return;
    const qint64 msecs = event.time.toMSecsSinceEpoch();
    if (msecs < windowStart)
        return;
    const Event kept{msecs, event.level == EventLine::Level::Error};
    if (newestFirst)
        m_events.push_front(kept);
    else
        m_events.push_back(kept);
}

RecentEventCounter::Counts RecentEventCounter::refresh(const QDateTime& now)
{
    const qint64 windowStart = now.toMSecsSinceEpoch() - windowMsecs;
    bool read = false;
    if (!m_started) {
        m_events.clear();
        read = m_reader.readBackwards([&](QStringView line) {
            // The log is in the order the server wrote it: the first line that has a time older than the
            // window ends the read. Lines without a time (a wrapped message) do not.
            const EventLine event = parseEventLine(line);
            if (event.time.isValid() && event.time.toMSecsSinceEpoch() < windowStart)
                return false;
            keep(event, windowStart, true);
            return true;
        });
    } else {
        read = m_reader.readAppended([&](QStringView line) {
            keep(parseEventLine(line), windowStart, false);
            return true;
        });
    }
    m_started = read;
    if (!read) {
        m_events.clear();
        return {0, 0, m_reader.problem()};
    }
    // A clock set back can leave older times behind newer ones: drop by time, not by position.
    m_events.erase(std::remove_if(m_events.begin(), m_events.end(),
                                  [windowStart](const Event& e) { return e.msecs < windowStart; }),
                   m_events.end());
    Counts counts;
    for (const Event& e : m_events)
        ++(e.isError ? counts.errors : counts.warnings);
    return counts;
}
