#pragma once

#include <QString>
#include <optional>

// Reads the auto-restart option out of the free-form output of fmsadmin AUTORESTART: true when
// the text says "on" or "enabled" and not "off" or "disabled", false for the reverse, nothing
// when it says both or neither. Only whole words of letters count, in any letter case, so
// "online" or "offline" match nothing.
std::optional<bool> parseAutoRestart(const QString& output);
