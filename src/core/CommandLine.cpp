#include "CommandLine.h"

using namespace Qt::StringLiterals;

QString CommandLine::notFoundMessage(const QString& fmsadminPath)
{
    return u"fmsadmin not found at "_s + fmsadminPath + u". Set the correct path in Settings."_s;
}

QString CommandLine::endingText(const CommandResult& result)
{
    const QString number = QString::number(result.exitCode);
    return result.end == CommandResult::End::bySignal ? u"ended by signal "_s + number
                                                      : u"exit code "_s + number;
}

QString CommandLine::resultEntry(const QString& echo, const CommandResult& result)
{
    return u"$ "_s + echo + u"\n\n"_s + result.output + u"\n\n("_s + endingText(result) + u')';
}

QString CommandLine::firstLineOrEnding(const CommandResult& result)
{
    for (const QStringView line : QStringView(result.output).split(u'\n', Qt::SkipEmptyParts))
        return line.toString();
    return endingText(result);
}
