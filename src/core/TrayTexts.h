#pragma once

#include "ServerStatus.h"

#include <QString>
#include <optional>

// The texts of the tray icon, built from the status section's words.

// "<status> on <server>", then the client and database figures that are known:
// "Running on vm · 5 connected clients · 5 hosted databases".
QString trayToolTip(const QString& statusLabel, const QString& serverName, std::optional<int> clientCount,
                    std::optional<int> databaseCount);

// The menu's status line: "Running · Checked 21:04:17", or the status alone before the first check.
QString trayStatusLine(const QString& statusLabel, const QString& checkedText);
