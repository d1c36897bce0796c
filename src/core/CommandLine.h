#pragma once

#include "CommandResult.h"

#include <QString>
#include <QStringList>

// The log texts that command results leave behind.
namespace CommandLine {

// "fmsadmin not found at <path>. Set the correct path in Settings."
QString notFoundMessage(const QString& fmsadminPath);

// "exit code <code>", or "ended by signal <number>" when a signal ended the program.
QString endingText(const CommandResult& result);

// "$ <echo>\n\n<output>\n\n(<ending>)" with the ending above.
QString resultEntry(const QString& echo, const CommandResult& result);

// The first line of the output that is not empty, unchanged; the ending above when there is none.
QString firstLineOrEnding(const CommandResult& result);

} // namespace CommandLine
