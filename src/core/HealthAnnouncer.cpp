/*
 * Keeps the last known level of each kind of item and returns a title only when a new reading
 * moves it to warning or problem.
 */
#include "HealthAnnouncer.h"

#include <QCoreApplication>

std::optional<QString> HealthAnnouncer::itemRead(HealthItemKind kind, const HealthItem& item)
{
    const auto last = m_last.find(kind);
    if (last == m_last.end()) {
        m_last.emplace(kind, item.level);
        return std::nullopt;
    }
    if (item.level == HealthLevel::unknown || item.level == last->second)
        return std::nullopt;
    // Stored for good levels too, so a warning after a recovery is announced again.
    last->second = item.level;
    const QString what = item.brief.isEmpty() ? item.text : item.brief;
    if (item.level == HealthLevel::problem)
        return QCoreApplication::translate("HealthAnnouncer", "Health problem: %1").arg(what);
    if (item.level == HealthLevel::warning)
        return QCoreApplication::translate("HealthAnnouncer", "Health warning: %1").arg(what);
    return std::nullopt;
}
