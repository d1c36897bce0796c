#pragma once

#include <QString>
#include <optional>

struct PlatformTools;

// The machine's name as the status section shows it.
namespace ServerName {

// Runs "<scutil> --get <key>" and gives its output trimmed, or nothing when the tool is missing,
// cannot start, does not finish in time, exits with a non-zero status or prints something that is
// not UTF-8. Blocks the calling thread while the tool runs.
std::optional<QString> runScutil(const QString& scutilPath, const QString& key);

// The configured host name from scutil where the platform has it, else the network host name.
QString compute(const QString& scutilPath);

// compute() for this system's tools, worked out on the first call and kept for the process's life.
QString cached(const PlatformTools& tools);

} // namespace ServerName
