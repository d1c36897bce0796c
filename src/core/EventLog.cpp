/*
 * Splits a log line at its tabs and turns the first fields into a time and a level. The time and
 * the level text decide whether the line counts as well formed; if either fails, the line is kept
 * whole as a message. The log's paths are also built here.
 */
#include "EventLog.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

namespace {

// Digits at [pos, pos + count) as a number, or -1.
int digits(QStringView text, qsizetype pos, qsizetype count)
{
    // Only ASCII digits count, and a field that runs past the end gives -1 instead of reading
    // beyond the text.
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = pos; i < pos + count; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

QDateTime parseEventTime(QStringView text)
{
    text = text.trimmed();
    // yyyy-MM-dd HH:mm:ss
    if (text.size() < 19 || text[4] != u'-' || text[7] != u'-' || (text[10] != u' ' && text[10] != u'T') ||
        text[13] != u':' || text[16] != u':')
        return {};
    const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    int msecs = 0;
    qsizetype pos = 19;
    if (pos < text.size() && (text[pos] == u'.' || text[pos] == u',')) {
        qsizetype end = pos + 1;
        while (end < text.size() && text[end].isDigit())
            ++end;
        // At most three digits are used and short fractions are scaled up: ".5" gives 5, then 500
        // ms, while ".123456" gives 123. The position still moves past every digit, so that the
        // zone is looked for after them.
        const qsizetype count = std::min<qsizetype>(end - pos - 1, 3);
        if (count == 0)
            return {};
        msecs = digits(text, pos + 1, count);
        for (qsizetype i = count; i < 3; ++i)
            msecs *= 10;
        pos = end;
    }
    const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2), msecs);
    if (!date.isValid() || !time.isValid())
        return {};
    QStringView zone = text.mid(pos).trimmed();
    if (zone.isEmpty())
        return QDateTime(date, time);
    if (zone == u"Z" || zone == u"UTC")
        return QDateTime(date, time, Qt::UTC);
    // +HHMM or +HH:MM
    const qsizetype minutesAt = zone.size() == 6 && zone[3] == u':' ? 4 : 3;
    // The length must fit the form found: "-0800" has its minutes at 3 and is 5 long, "+05:30" has
    // them at 4 and is 6 long. This also keeps the index reads below in range.
    if (zone.size() != minutesAt + 2 || (zone[0] != u'+' && zone[0] != u'-'))
        return {};
    const int hours = digits(zone, 1, 2);
    const int minutes = digits(zone, minutesAt, 2);
    if (hours < 0 || minutes < 0 || hours > 14 || minutes > 59)
        return {};
    // Seconds east of UTC: "-0800" gives (8 * 3600 + 0) * -1 = -28800.
    const int offset = (hours * 3600 + minutes * 60) * (zone[0] == u'-' ? -1 : 1);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

EventLine::Level eventLevel(QStringView text)
{
    if (text.compare(u"Error", Qt::CaseInsensitive) == 0)
        return EventLine::Level::Error;
    if (text.compare(u"Warning", Qt::CaseInsensitive) == 0)
        return EventLine::Level::Warning;
    if (text.compare(u"Information", Qt::CaseInsensitive) == 0)
        return EventLine::Level::Information;
    return EventLine::Level::Other;
}

EventLine parseEventLine(QStringView line)
{
    if (line.endsWith(u'\r'))
        line.chop(1);
    EventLine parsed;
    const QList<QStringView> fields = line.split(u'\t');
    // With fewer than five fields the time stays invalid, which leads into the fallback below.
    if (fields.size() >= 5) {
        parsed.time = parseEventTime(fields[0]);
        parsed.levelText = fields[1].trimmed().toString();
    }
    if (!parsed.time.isValid() || parsed.levelText.isEmpty()) {
        // Starts afresh, so that a time or level already parsed does not remain in a line that is
        // not well formed.
        parsed = EventLine();
        parsed.message = line.toString();
        return parsed;
    }
    parsed.level = eventLevel(parsed.levelText);
    parsed.number = fields[2].trimmed().toString();
    parsed.host = fields[3].trimmed().toString();
    // A tab inside the message belongs to the message.
    const qsizetype messageStart = fields[4].data() - line.data();
    // The fields are views into `line`, so the distance between the two data pointers is the
    // message's offset. Taking the rest from there keeps "a\tb" whole, where fields[4] alone would
    // be "a".
    parsed.message = line.mid(messageStart).trimmed().toString();
    parsed.wellFormed = true;
    return parsed;
}

QString eventLogPath(const QString& serverFolder)
{
    return QDir(serverFolder).filePath(QStringLiteral("Logs/Event.log"));
}

// Only the last suffix is split off, so "x.y.log" becomes "x.y-old.log".
QString rotatedEventLogPath(const QString& logPath)
{
    const QFileInfo info(logPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-old.") + info.suffix());
}
