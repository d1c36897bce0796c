#pragma once

#include <QString>

// The log without its blank lines: a line is dropped when nothing but tabs and space separators
// is left after trimming those from both ends; kept lines are unchanged and joined with "\n".
QString compactLog(const QString& log);

// What the log view shows of `log`: its compacted lines, but from a long log only the first and
// the last 64 KiB of them, with a line between saying how many lines were left out, and each line
// longer than logLineLimit cut there with a note of how much more it had. Text layout grows faster
// than the text, so whatever a tool prints, the view stays small enough to lay out at once.
QString logExcerpt(const QString& log);

inline constexpr qsizetype logExcerptLength = 64 * 1024; // characters from each end
inline constexpr qsizetype logLineLimit = 4000;
