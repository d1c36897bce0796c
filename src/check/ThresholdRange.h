#pragma once

#include <QString>
#include <optional>

// A threshold in the range syntax of the Monitoring Plugins: "[@][start:][end]". "10" alerts
// outside 0..10, "10:" below 10, "~:10" above 10 ("~" is minus infinity, an empty end plus
// infinity), "10:20" outside 10..20, and a leading "@" turns it round: "@10:20" alerts inside
// 10..20, both ends included.
struct ThresholdRange {
    std::optional<double> start; // none: minus infinity
    std::optional<double> end;   // none: plus infinity
    bool alertInside = false;
    QString text; // as given, for the performance data

    bool alerts(double value) const;

    // None for anything that is not a range, or whose start lies above its end.
    static std::optional<ThresholdRange> parse(const QString& text);
};
