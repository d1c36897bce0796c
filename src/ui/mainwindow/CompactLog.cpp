#include "CompactLog.h"

#include <QStringList>

namespace {

// Horizontal white space only: a line holding just a carriage return is not blank.
bool isHorizontalSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isBlank(const QString& line)
{
    for (const QChar c : line) {
        if (!isHorizontalSpace(c))
            return false;
    }
    return true;
}

} // namespace

QString compactLog(const QString& log)
{
    QStringList kept;
    const QStringList lines = log.split(u'\n', Qt::KeepEmptyParts);
    for (const QString& line : lines) {
        if (!isBlank(line))
            kept.append(line);
    }
    return kept.join(u'\n');
}
