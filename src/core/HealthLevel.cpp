/*
 * Turns raw figures into a HealthLevel and picks the worst of several. The functions keep no state
 * and take the age or the current time from the caller, so one reading can be judged again under
 * other limits. Where there are two limits, the problem limit is tested first and wins.
 */
#include "HealthLevel.h"

HealthLevel diskLevel(qint64 bytesFree, qint64 bytesTotal, const HealthThresholds& limits)
{
    if (bytesTotal <= 0)
        return HealthLevel::unknown;
    // Compared in whole multiplications, so that a share of exactly the limit is not under it.
    const auto under = [&](int percent, int gigabytes) {
        // Either test is enough. With the default limits, 100 GB free of 4000 GB is a problem,
        // since 10000 < 20000, though 100 GB is far above the 2 GB limit.
        return bytesFree * 100 < bytesTotal * qint64(percent) ||
               bytesFree < qint64(gigabytes) * bytesPerGigabyte;
    };
    if (under(limits.diskProblemPercent, limits.diskProblemGigabytes))
        return HealthLevel::problem;
    if (under(limits.diskWarningPercent, limits.diskWarningGigabytes))
        return HealthLevel::warning;
    return HealthLevel::fine;
}

HealthLevel backupLevel(std::optional<qint64> ageSeconds, const HealthThresholds& limits)
{
    if (!ageSeconds)
        return HealthLevel::problem;
    if (*ageSeconds > qint64(limits.backupProblemHours) * 3600)
        return HealthLevel::problem;
    if (*ageSeconds > qint64(limits.backupWarningHours) * 3600)
        return HealthLevel::warning;
    return HealthLevel::fine;
}

HealthLevel certificateLevel(const QDateTime& expiry, const QDateTime& now, const HealthThresholds& limits)
{
    if (!expiry.isValid())
        return HealthLevel::unknown;
    // Negative once the certificate has expired, which is under even a limit of 0 days.
    const qint64 secondsLeft = now.secsTo(expiry);
    if (secondsLeft < qint64(limits.certificateProblemDays) * 86400)
        return HealthLevel::problem;
    if (secondsLeft < qint64(limits.certificateWarningDays) * 86400)
        return HealthLevel::warning;
    return HealthLevel::fine;
}

HealthLevel eventsLevel(int errors, int /*warnings*/)
{
    return errors > 0 ? HealthLevel::warning : HealthLevel::fine;
}

std::optional<qsizetype> worstItem(const QList<HealthLevel>& levels)
{
    std::optional<qsizetype> worst;
    for (qsizetype i = 0; i < levels.size(); ++i) {
        if (levels[i] < HealthLevel::warning)
            continue;
        // The strict comparison keeps the first of equals: fine, warning, problem, problem gives
        // index 2.
        if (!worst || levels[i] > levels[*worst])
            worst = i;
    }
    return worst;
}
