#pragma once

#include <QString>

// Whether `path` names an executable regular file, checked afresh on every call. A name without a
// "/" is never one: a process started with it is looked for on PATH, not where the check would
// look, so what is checked could differ from what runs.
bool isExecutableFile(const QString& path);
