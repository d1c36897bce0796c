#pragma once

#include "ServerStatus.h"

#include <QString>
#include <optional>

// The texts of the tray icon, built from the status section's words.

// "<status> on <server>", then the health item that wants attention, if any, then the client and
// database figures that are known: "Running on vm · Backup 3 days old · 5 connected clients".
QString trayToolTip(const QString& statusLabel, const QString& serverName, std::optional<int> clientCount,
                    std::optional<int> databaseCount, const QString& healthText = QString());

// The menu's status line: "Running · Checked 21:04:17", or the status alone before the first check.
QString trayStatusLine(const QString& statusLabel, const QString& checkedText);
