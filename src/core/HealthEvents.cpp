#include "HealthEvents.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Only the end of the log is looked at: a day of a busy server's events fits many times over.
constexpr qint64 tailBytes = 1 << 20;

} // namespace

HealthEventSource::HealthEventSource(QString logPath)
    : m_path(std::move(logPath))
{
}

EventCounts HealthEventSource::refresh(const QDateTime& now)
{
    EventCounts counts;
    QFile log(m_path);
    if (!log.open(QIODevice::ReadOnly)) {
        counts.problem = QFileInfo::exists(m_path)
                             ? QCoreApplication::translate("HealthEvents", "%1 cannot be read: %2")
                                   .arg(m_path, log.errorString())
                             : QCoreApplication::translate("HealthEvents", "%1 does not exist.").arg(m_path);
        return counts;
    }
    const qint64 start = qMax<qint64>(0, log.size() - tailBytes);
    log.seek(start);
    QList<QByteArray> lines = log.readAll().split('\n');
    if (start > 0 && !lines.isEmpty())
        lines.removeFirst(); // cut in the middle
    // The log's times sort as text: comparing them so spares a time-zone conversion per line.
    const QByteArray since = now.addSecs(-24 * 3600).toString(u"yyyy-MM-dd HH:mm:ss"_s).toLatin1();
    for (const QByteArray& line : lines) {
        // time, level, event number, host, message
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 2 || fields[0].size() < since.size() || fields[0].left(since.size()) < since)
            continue;
        const QByteArray level = fields[1].trimmed();
        if (level == "Error")
            ++counts.errors;
        else if (level == "Warning")
            ++counts.warnings;
    }
    return counts;
}
