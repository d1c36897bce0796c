#pragma once

#include "EventLog.h"
#include "EventLogReader.h"

#include <QDateTime>
#include <QString>
#include <deque>

// Counts Error and Warning lines of the last 24 hours in Event.log, reading only what was appended since
// the last call (the first call reads backwards from the end until the lines are older than the window).
class RecentEventCounter {
public:
    explicit RecentEventCounter(QString logPath);

    struct Counts {
        int errors = 0;
        int warnings = 0;
        QString problem; // why the log could not be read; the counts are then 0 and mean nothing
    };

    Counts refresh(const QDateTime& now); // blocking; call off the GUI thread

    static constexpr qint64 windowMsecs = 24LL * 60 * 60 * 1000;

private:
    struct Event {
        qint64 msecs; // since the epoch, UTC
        bool isError;
    };

    void keep(const EventLine& event, qint64 windowStart, bool newestFirst);

    EventLogReader m_reader;
    std::deque<Event> m_events; // the Errors and Warnings inside the window, oldest first
    bool m_started = false;
};
