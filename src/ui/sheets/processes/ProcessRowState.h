#pragma once

#include "ServerProcess.h"
#include "ServerStatus.h"

#include <QMap>
#include <QString>
#include <optional>

// What the process list shows for each managed process, and when its controls may be used.

// What every row depends on, read from the controller on each render.
struct ProcessListContext {
    bool fmsadminExecutable = false; // fmsadminPath names an executable file right now
    ServerStatus status = ServerStatus::unknown;
    std::optional<QString> busyProcessID;    // a process command or auto-restart change in flight
    QMap<QString, bool> autoRestartSettings; // the options read so far
};

// One row, as the view draws it.
struct ProcessRowState {
    bool running = false; // the green dot
    QString statusText;   // "Running", "Stopped", "Unknown" or "Status unavailable"
    bool busy = false;    // a progress indicator in place of the buttons
    bool startEnabled = false;
    bool stopEnabled = false;
    bool restartEnabled = false;
    bool showsAutoRestart = false;
    bool autoRestartChecked = false;
    bool autoRestartEnabled = false;

    friend bool operator==(const ProcessRowState&, const ProcessRowState&) = default;
};

// fmsadmin can be used and the background service is up (the status is running or stopped).
bool canControl(bool fmsadminExecutable, ServerStatus status);

// "Status unavailable" for a process that cannot be listed; otherwise "Unknown" before the first
// listing, then "Running" or "Stopped".
QString processStatusText(const ServerProcess& process, std::optional<bool> running);

// The buttons may be used: the list can be controlled, nothing is in flight, and the state is known
// or cannot be known at all (a listable process waits for its first listing).
bool processActionsEnabled(bool canControl, bool anyBusy, const ServerProcess& process,
                           std::optional<bool> running);

// The whole row for `process`, whose running state is `running` (isRunning()).
ProcessRowState processRowState(const ServerProcess& process, std::optional<bool> running,
                                const ProcessListContext& context);

// The question before a Stop or Restart.
struct ProcessConfirmation {
    QString title; // "Stop Admin Server?"
    QString message;
    QString button; // "Stop" or "Restart"
};
ProcessConfirmation processConfirmation(const PendingProcessAction& action);

// The message line: the message, or a single space so the line keeps its height.
QString processMessageLine(const std::optional<QString>& message);
