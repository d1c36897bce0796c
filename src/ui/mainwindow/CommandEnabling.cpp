/*
 * Answers from a snapshot of the controller's state whether one command may run: two general
 * conditions come first, then the command's own status rule.
 */
#include "CommandEnabling.h"

bool isCommandEnabled(ServerCommand command, const CommandContext& context)
{
    if (!context.hasChecked || context.isBusy)
        return false;
    const ServerStatus s = context.status;
    switch (command) {
    case ServerCommand::start:
        // An unknown status permits both start and stop, whereas restart needs a server known to
        // be running.
        return context.fmsadminExecutable && (s == ServerStatus::stopped || s == ServerStatus::unknown);
    case ServerCommand::stop:
        return context.fmsadminExecutable && (s == ServerStatus::running || s == ServerStatus::unknown);
    case ServerCommand::restart:
        return context.fmsadminExecutable && s == ServerStatus::running;
    case ServerCommand::startService:
        return s == ServerStatus::serviceOffline || s == ServerStatus::unknown;
    case ServerCommand::stopService:
        return s == ServerStatus::running || s == ServerStatus::stopped;
    }
    return false;
}
