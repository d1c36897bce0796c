#pragma once

#include <QString>

// Whether `path` names an executable regular file, checked afresh on every call.
bool isExecutableFile(const QString& path);
