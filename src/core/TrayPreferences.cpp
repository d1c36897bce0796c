/*
 * Loads two switches from QSettings into members, which the getters read, and writes each change
 * back.
 */
#include "TrayPreferences.h"

#include "SettingsKeys.h"

#include <QSettings>

namespace {
constexpr auto keepRunningKey = SettingsKeys::keepRunningInTray;
constexpr auto notifyKey = SettingsKeys::notifyStatusChanges;

void store(const char* key, bool value)
{
    QSettings settings;
    settings.setValue(QLatin1StringView(key), value);
    // Writes the value out now instead of leaving that to the event loop.
    settings.sync();
}
} // namespace

TrayPreferences::TrayPreferences(QObject* parent)
    : QObject(parent)
{
    const QSettings settings;
    m_keepRunningInTray = settings.value(QLatin1StringView(keepRunningKey), false).toBool();
    m_notifyStatusChanges = settings.value(QLatin1StringView(notifyKey), true).toBool();
}

void TrayPreferences::setKeepRunningInTray(bool value)
{
    // The member and the stored value change before the signal goes out, so a slot that reads
    // either finds the new one.
    m_keepRunningInTray = value;
    store(keepRunningKey, value);
    Q_EMIT keepRunningInTrayChanged();
}

void TrayPreferences::setNotifyStatusChanges(bool value)
{
    m_notifyStatusChanges = value;
    store(notifyKey, value);
    Q_EMIT notifyStatusChangesChanged();
}
