#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

// One line of the server's Event.log: time, level, event number, host and message, separated by tabs.
// A line in any other shape keeps its whole text in `message` and leaves the rest empty, so that
// nothing the server wrote is lost from view.
struct EventLine {
    enum class Level { Error, Warning, Information, Other };

    QDateTime time; // invalid when the line has no time the parser recognises
    Level level = Level::Other;
    QString levelText; // the server's own word ("Error", "Warning", "Information", ...)
    QString number;
    QString host;
    QString message;
    bool wellFormed = false;
};

EventLine parseEventLine(QStringView line);

// "2025-12-17 15:04:05.123 -0800", with or without the milliseconds and the offset from UTC (without
// one it is local time); a "T" may stand for the space between date and time.
QDateTime parseEventTime(QStringView text);

EventLine::Level eventLevel(QStringView text);

// `<serverFolder>/Logs/Event.log`; the server renames a full log to Event-old.log beside it.
QString eventLogPath(const QString& serverFolder);
QString rotatedEventLogPath(const QString& logPath);
