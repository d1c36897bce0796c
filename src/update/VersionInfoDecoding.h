#pragma once

#include "VersionInfo.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Reads a version document. Every field is required and must have its JSON type; keys that are not
// known are ignored. On failure returns nothing and puts into `error` a sentence for the user that
// names the offending key and what is wrong with it.
std::optional<VersionInfo> decodeVersionInfo(const QByteArray& json, QString* error);
