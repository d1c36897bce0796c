#pragma once

#include "CheckReport.h"
#include "ThresholdRange.h"

#include <QString>
#include <optional>

// The three ways a check is printed, as pure functions of its report. These texts are read by
// monitoring systems: they are never translated.
namespace CheckFormats {

enum class PluginState { ok = 0, warning = 1, critical = 2, unknown = 3 };

struct Thresholds {
    std::optional<ThresholdRange> warning;
    std::optional<ThresholdRange> critical;
};

// The state a monitoring plugin reports: a stopped server or service is critical, a state not
// known, a time-out or a failed listing unknown, and the client count against the thresholds
// (critical before warning). Thresholds that cannot be compared, because the clients were not
// counted, make it unknown.
PluginState pluginState(const CheckReport& report, const Thresholds& thresholds);

// "OK", "WARNING", "CRITICAL", "UNKNOWN".
QString stateWord(PluginState state);

// "running", "stopped", "service_offline", "unknown".
QString statusName(std::optional<ServerStatus> status);

// One line: "FMS <STATE> - <text> | <performance data>", ending with a line feed.
QString nagios(const CheckReport& report, const Thresholds& thresholds);

// The text exposition format, every metric with its HELP and TYPE, no timestamps.
QString prometheus(const CheckReport& report);

// One JSON object on one line.
QString json(const CheckReport& report, const Thresholds& thresholds);

} // namespace CheckFormats
