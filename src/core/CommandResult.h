#pragma once

#include <QString>

// What one external program left behind: its decoded output and its exit code.
struct CommandResult {
    QString output;
    int exitCode = 0;

    friend bool operator==(const CommandResult&, const CommandResult&) = default;
};
