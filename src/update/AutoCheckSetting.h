#pragma once

#include "SettingsKeys.h"

#include <QString>
#include <QVariant>

// The user's choice whether to check for updates when the program starts.
namespace AutoCheckSetting {

inline QString key()
{
    return QLatin1StringView(SettingsKeys::autoCheckForUpdatesOnLaunch);
}

// The stored value if it is a boolean, else true (nothing stored, or something else).
bool fromStored(const QVariant& stored);

} // namespace AutoCheckSetting
