#pragma once

#include "SimLayout.h"

#include <QDateTime>
#include <QString>

// The simulated server's Event.log under its server folder (Logs/Event.log): lines in the server's
// shape (time with milliseconds and offset, level, event number, host, message, separated by tabs),
// appended by whoever writes them, each line in one write so that writers never interleave.
namespace SimEventLog {

QString logPath(const SimLayout& layout);
// Present while the simulated server logs errors and warnings as well.
QString errorsSwitchFile(const SimLayout& layout);

QString line(const QDateTime& when, const QString& level, int number, const QString& message);
bool append(const QString& logPath, const QString& lines, QString* error = nullptr);

// What a server that has run for a day has logged by `now`: starts, clients, backups, and one
// warning older than a day.
QString history(const QDateTime& now);

// An Error and a Warning line as the server writes them when a backup fails and a disk fills.
QString errorLines(const QDateTime& now);

// Switches the errors on (and logs one Error and one Warning at once) or off.
bool setErrors(const SimLayout& layout, bool on, QString* error);

// Renames Event.log to Event-old.log (replacing an older one) and starts an empty Event.log, as the
// server does when the log reaches its size limit.
bool rotate(const SimLayout& layout, QString* error);

} // namespace SimEventLog
