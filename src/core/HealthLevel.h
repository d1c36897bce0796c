#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

// How one health item stands. The order is the order of concern: a worse level compares greater.
enum class HealthLevel {
    fine,
    unknown,
    warning,
    problem,
};

// The limits past which an item turns to warning or problem. A disk turns when either its free
// share or its free bytes fall under the limit.
struct HealthThresholds {
    int diskWarningPercent = 15;
    int diskWarningGigabytes = 10;
    int diskProblemPercent = 5;
    int diskProblemGigabytes = 2;
    int backupWarningHours = 26;
    int backupProblemHours = 50;
    int certificateWarningDays = 30;
    int certificateProblemDays = 7;

    bool operator==(const HealthThresholds&) const = default;
};

inline constexpr qint64 bytesPerGigabyte = qint64(1) << 30;

HealthLevel diskLevel(qint64 bytesFree, qint64 bytesTotal, const HealthThresholds& limits);
// `age` in seconds; none when no backup was found at all, which is a problem.
HealthLevel backupLevel(std::optional<qint64> ageSeconds, const HealthThresholds& limits);
HealthLevel certificateLevel(const QDateTime& expiry, const QDateTime& now, const HealthThresholds& limits);
// Errors in the server's own log want a look; warnings alone are routine.
HealthLevel eventsLevel(int errors, int warnings);

// The item the administrator should hear of first: the index of the first item at the worst level
// when that level is a warning or a problem, else none.
std::optional<qsizetype> worstItem(const QList<HealthLevel>& levels);
