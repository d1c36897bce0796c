#include "CommandLine.h"

using namespace Qt::StringLiterals;

QString CommandLine::resultEntry(const QString& echo, const QString& output, int exitCode)
{
    return u"$ "_s + echo + u"\n\n"_s + output + u"\n\n(exit code "_s + QString::number(exitCode) + u')';
}

QString CommandLine::notFoundMessage(const QString& fmsadminPath)
{
    return u"fmsadmin not found at "_s + fmsadminPath + u". Set the correct path in Settings."_s;
}

QString CommandLine::firstLineOrExitCode(const QString& output, int exitCode)
{
    for (const QStringView line : QStringView(output).split(u'\n', Qt::SkipEmptyParts))
        return line.toString();
    return u"exit code "_s + QString::number(exitCode);
}
