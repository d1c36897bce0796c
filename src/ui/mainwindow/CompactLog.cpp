#include "CompactLog.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Horizontal white space only: a line holding just a carriage return is not blank.
bool isHorizontalSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isBlank(QStringView line)
{
    for (const QChar c : line) {
        if (!isHorizontalSpace(c))
            return false;
    }
    return true;
}

QString shownLine(QStringView line)
{
    if (line.size() <= logLineLimit)
        return line.toString();
    return line.first(logLineLimit) + QCoreApplication::translate("CompactLog",
                                                                  "… (%Ln more characters on this line)",
                                                                  nullptr, int(line.size() - logLineLimit));
}

// Lines taken from one end of the log, with their shown length.
struct Taken {
    QStringList lines;
    qsizetype length = 0;

    void take(QStringView line)
    {
        if (isBlank(line))
            return;
        lines.append(shownLine(line));
        length += lines.last().size() + 1;
    }
};

} // namespace

QString logExcerpt(const QString& log)
{
    const QStringView text(log);
    // From the top, line by line, until the head is full; headEnd is where the next line starts.
    Taken head;
    qsizetype headEnd = 0;
    while (head.length < logExcerptLength) {
        const qsizetype newline = text.indexOf(u'\n', headEnd);
        if (newline < 0) {
            head.take(text.sliced(headEnd));
            return head.lines.join(u'\n');
        }
        head.take(text.sliced(headEnd, newline - headEnd));
        headEnd = newline + 1;
    }

    // From the bottom, back to where the head ended at most.
    Taken tail;
    qsizetype lineEnd = text.size();
    qsizetype tailStart = lineEnd;
    while (true) {
        qsizetype lineStart = headEnd;
        if (lineEnd > headEnd) {
            const qsizetype newline = text.lastIndexOf(u'\n', lineEnd - 1);
            if (newline >= headEnd)
                lineStart = newline + 1;
        }
        tail.take(text.sliced(lineStart, lineEnd - lineStart));
        tailStart = lineStart;
        if (tailStart == headEnd || tail.length >= logExcerptLength)
            break;
        lineEnd = lineStart - 1;
    }

    QStringList shown = head.lines;
    if (tailStart > headEnd) {
        // Whole lines, each ending in a line break.
        const qsizetype leftOut = text.sliced(headEnd, tailStart - headEnd).count(u'\n');
        shown.append(
            QCoreApplication::translate("CompactLog", "… %Ln lines left out …", nullptr, int(leftOut)));
    }
    for (auto line = tail.lines.crbegin(); line != tail.lines.crend(); ++line)
        shown.append(*line);
    return shown.join(u'\n');
}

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
