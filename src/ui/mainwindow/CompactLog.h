#pragma once

#include <QString>

// The log without its blank lines: a line is dropped when nothing but tabs and space separators
// is left after trimming those from both ends; kept lines are unchanged and joined with "\n".
QString compactLog(const QString& log);
