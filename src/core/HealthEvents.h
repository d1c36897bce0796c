#pragma once

#include "HealthReadings.h"

#include <QString>

// The Error and Warning lines of the last 24 hours in the server's Event.log, for the health
// section. Stateful between calls, one call at a time; blocking, so off the GUI thread.
class HealthEventSource {
public:
    explicit HealthEventSource(QString logPath);
    EventCounts refresh(const QDateTime& now);

private:
    QString m_path;
};
