#pragma once

#include <QString>
#include <optional>

// Writes `prompt` to standard output and reads one line from standard input, without its line
// end. Nothing when standard input has ended (or is the null device). With `hideInput`, what is
// typed on a terminal is not echoed.
std::optional<QString> promptLine(const QString& prompt, bool hideInput);
