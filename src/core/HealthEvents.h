#pragma once

#include "HealthReadings.h"
#include "RecentEventCounter.h"

#include <QString>

// The Error and Warning lines of the last 24 hours in the server's Event.log, for the health
// section: only what was appended is read after the first call. One call at a time; blocking, so
// off the GUI thread.
class HealthEventSource {
public:
    explicit HealthEventSource(QString logPath);
    EventCounts refresh(const QDateTime& now);

private:
    RecentEventCounter m_counter;
};
