/*
 * Maps a health level to the colour and the word that stand for it, and merges the worst level
 * with the server's status into a single colour for the tray.
 */
#include "HealthPresentation.h"

#include <QCoreApplication>

NamedColor healthColor(HealthLevel level)
{
    switch (level) {
    case HealthLevel::fine:
        return NamedColor::green;
    case HealthLevel::warning:
        return NamedColor::orange;
    case HealthLevel::problem:
        return NamedColor::red;
    case HealthLevel::unknown:
        break;
    }
    return NamedColor::gray;
}

QString healthLevelName(HealthLevel level)
{
    switch (level) {
    case HealthLevel::fine:
        return QCoreApplication::translate("HealthPresentation", "Fine");
    case HealthLevel::warning:
        return QCoreApplication::translate("HealthPresentation", "Warning");
    case HealthLevel::problem:
        return QCoreApplication::translate("HealthPresentation", "Problem");
    case HealthLevel::unknown:
        break;
    }
    return QCoreApplication::translate("HealthPresentation", "Unknown");
}

// Ranks run from red at 3 down to grey at 0. Green (1) with a warning's orange (2) gives orange,
// while a red status stays red; on a tie the status colour is kept.
NamedColor trayDotColor(NamedColor statusColor, HealthLevel worstHealth)
{
    const auto rank = [](NamedColor color) {
        switch (color) {
        case NamedColor::red:
            return 3;
        case NamedColor::orange:
            return 2;
        case NamedColor::green:
            return 1;
        case NamedColor::gray:
            break;
        }
        return 0;
    };
    // Compares by the declared order of the levels, so reordering HealthLevel would change which
    // ones leave the status colour alone.
    if (worstHealth < HealthLevel::warning)
        return statusColor;
    const NamedColor health = healthColor(worstHealth);
    return rank(health) > rank(statusColor) ? health : statusColor;
}
