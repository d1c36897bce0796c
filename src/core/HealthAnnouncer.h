#pragma once

#include "HealthItems.h"

#include <QString>
#include <map>
#include <optional>

// Decides which health readings are news: an item that turns to warning or problem. The first
// reading of each item after start is where it stands, not a change. A reading that could not be
// made (unknown) moves nothing, so a certificate that cannot be read for a moment and is still
// expiring is not announced twice.
class HealthAnnouncer {
public:
    // The title of the announcement for `item`, just read, if any: "Health warning: Backup 3 days
    // old" or "Health problem: …".
    std::optional<QString> itemRead(HealthItemKind kind, const HealthItem& item);

private:
    std::map<HealthItemKind, HealthLevel> m_last;
};
