#pragma once

#include <QString>
#include <QStringList>

// The log texts that command results leave behind.
namespace CommandLine {

// "$ <echo>\n\n<output>\n\n(exit code <code>)"
QString resultEntry(const QString& echo, const QString& output, int exitCode);

// "fmsadmin not found at <path>. Set the correct path in Settings."
QString notFoundMessage(const QString& fmsadminPath);

// The first line of `output` that is not empty, unchanged; "exit code <code>" when there is none.
QString firstLineOrExitCode(const QString& output, int exitCode);

} // namespace CommandLine
