#pragma once

#include "HealthLevel.h"
#include "NamedColors.h"

#include <QString>

// Green fine, orange warning, red problem, grey unknown.
NamedColor healthColor(HealthLevel level);

// The level in a word, for the accessibility interface: "Fine", "Warning", "Problem", "Unknown".
QString healthLevelName(HealthLevel level);

// The tray's dot: the status colour, unless a health item is worse (orange for a warning, red for
// a problem). Red outranks orange, orange outranks green and grey.
NamedColor trayDotColor(NamedColor statusColor, HealthLevel worstHealth);
