#pragma once

#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

// The user's choice of window appearance, stored under "appAppearance" by its raw value.
enum class AppAppearance {
    light,
    dark,
    system, // follow the desktop
};

// Every case, in the order the settings window lists them.
QList<AppAppearance> allAppAppearances();

// "light", "dark" or "system".
QString rawValue(AppAppearance appearance);

// "Light", "Dark" or "System".
QString displayName(AppAppearance appearance);

// The case whose raw value is exactly `raw` (case-sensitive); nothing for any other text.
std::optional<AppAppearance> appAppearanceFromRawValue(const QString& raw);

// For QSet and QHash keys.
inline size_t qHash(AppAppearance appearance, size_t seed = 0) noexcept
{
    return ::qHash(int(appearance), seed);
}

Q_DECLARE_METATYPE(AppAppearance)
