/*
 * Words the outcome of a finished command for the log, either as a full entry with echo and output
 * or as one short line. Both draw on the same translated phrase for how the program ended.
 */
#include "CommandLine.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString CommandLine::notFoundMessage(const QString& fmsadminPath)
{
    return QCoreApplication::translate("CommandLine",
                                       "fmsadmin not found at %1. Set the correct path in Settings.")
        .arg(fmsadminPath);
}

QString CommandLine::endingText(const CommandResult& result)
{
    const QString number = QString::number(result.exitCode);
    return result.end == CommandResult::End::bySignal
               ? QCoreApplication::translate("CommandLine", "ended by signal %1").arg(number)
               : QCoreApplication::translate("CommandLine", "exit code %1").arg(number);
}

QString CommandLine::resultEntry(const QString& echo, const CommandResult& result)
{
    return u"$ "_s + echo + u"\n\n"_s + result.output + u"\n\n("_s + endingText(result) + u')';
}

QString CommandLine::firstLineOrEnding(const CommandResult& result)
{
    // The loop returns in its first pass: "\n\nError 5\nmore" gives "Error 5". Only zero-length
    // pieces are skipped, so a line of spaces counts.
    for (const QStringView line : QStringView(result.output).split(u'\n', Qt::SkipEmptyParts))
        return line.toString();
    return endingText(result);
}
