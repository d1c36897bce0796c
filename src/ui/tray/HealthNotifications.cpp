#include "HealthNotifications.h"

#include "DesktopNotifier.h"
#include "HealthMonitor.h"
#include "StatusAnnouncer.h"
#include "TrayPreferences.h"

HealthNotifications::HealthNotifications(HealthMonitor& monitor, TrayPreferences& preferences,
                                         QString serverName, DesktopNotifier& notifier, QObject* parent)
    : QObject(parent)
    , m_monitor(monitor)
    , m_preferences(preferences)
    , m_serverName(std::move(serverName))
    , m_notifier(notifier)
{
    connect(&m_monitor, &HealthMonitor::itemRead, this, &HealthNotifications::itemRead);
}

void HealthNotifications::itemRead(HealthItemKind kind)
{
    // The announcer follows every reading, switched on or not, so that switching on later does
    // not announce a change made long before.
    const std::optional<QString> title = m_announcer.itemRead(kind, m_monitor.item(kind));
    if (title && m_preferences.notifyStatusChanges())
        m_notifier.notify(*title, announcementBody(m_serverName, QDateTime::currentDateTime()));
}
