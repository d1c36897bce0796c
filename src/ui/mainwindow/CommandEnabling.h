#pragma once

#include "ServerStatus.h"

// The five command buttons of the main window and when each may be clicked.
enum class ServerCommand {
    start,        // Database Server
    stop,         // Database Server
    restart,      // Database Server
    startService, // background service
    stopService,  // background service
};

// What the enabling rules look at, read from the controller on each render.
struct CommandContext {
    ServerStatus status = ServerStatus::unknown;
    bool hasChecked = false;         // a status check has completed at least once
    bool isBusy = false;             // a command is in flight
    bool fmsadminExecutable = false; // fmsadminPath names an executable file right now
};

// Every button needs a completed check and no command in flight; the Database Server buttons also
// need an executable fmsadmin; then each follows its own status rule.
bool isCommandEnabled(ServerCommand command, const CommandContext& context);
