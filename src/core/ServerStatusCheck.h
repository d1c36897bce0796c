#pragma once

#include "PlatformTools.h"
#include "ServerStatus.h"

#include <QString>
#include <chrono>
#include <optional>

// How the server's status is worked out from its processes, shared by the window and the
// command-line check so both always agree.
namespace ServerStatusCheck {

// The status that the two process checks give: the Database Server's process decides running,
// the helper alone stopped, neither with fmsadmin installed the service offline, neither without
// it unknown. None when a check gave no answer: the status is then not known afresh.
std::optional<ServerStatus> decide(std::optional<bool> helperRunning, std::optional<bool> serverRunning,
                                   bool fmsadminInstalled);

// Runs pgrep -x for the helper and then for the Database Server, each given at most `timeout`,
// and decides. pgrep answers with its exit code, 0 found and 1 not found; anything else (it could
// not be started, failed, was killed or gave no answer in time) leaves the status unknown, so a
// broken tool never passes for a stopped server. Then `problem`, when given, learns why, and
// `timedOut` whether it was only slow (a window keeps the status it had; a check cannot).
std::optional<ServerStatus> check(const PlatformTools& tools, const QString& fmsadminPath,
                                  std::chrono::milliseconds timeout, QString* problem = nullptr,
                                  bool* timedOut = nullptr);

} // namespace ServerStatusCheck
