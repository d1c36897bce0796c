/*
 * Turns raw readings into the lines of the health section: level, text, reason and brief words.
 * Each function that takes a reading starts from an item whose level is unknown and returns it
 * early, with the reported problems as its reason, when nothing could be read. Otherwise a level
 * function judges the figures, and the texts are built from those same figures. Nothing is kept
 * between calls, and the current time comes from the caller where it matters.
 */
#include "HealthItems.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// lupdate reads the context from the class, which a plain helper function cannot give it.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(HealthItems)
};

QString joined(const QStringList& parts)
{
    return parts.join(u'\n');
}

} // namespace

// Rounds down within the chosen unit: 3599 seconds give 59 minutes, 47 and a half hours give 47
// hours, and 71 hours give 2 days. Days start only at 48 hours, so a count of one day never
// appears. Anything under a minute counts as 1 minute.
QString ageText(qint64 seconds)
{
    if (seconds < 3600)
        return Text::tr("%n minutes", nullptr, int(qMax<qint64>(1, seconds / 60)));
    if (seconds < 48 * 3600)
        return Text::tr("%n hours", nullptr, int(seconds / 3600));
    return Text::tr("%n days", nullptr, int(seconds / 86400));
}

// The level stays at its default, unknown, until a real reading replaces this item.
HealthItem checkingItem(HealthItemKind kind)
{
    HealthItem item;
    switch (kind) {
    case HealthItemKind::disk:
        item.text = Text::tr("Disk space: checking…");
        break;
    case HealthItemKind::backup:
        item.text = Text::tr("Last backup: checking…");
        break;
    case HealthItemKind::certificate:
        item.text = Text::tr("SSL certificate: checking…");
        break;
    case HealthItemKind::events:
        item.text = Text::tr("Server events: checking…");
        break;
    }
    item.reason = Text::tr("Not checked yet.");
    return item;
}

HealthItem diskItem(const DiskReading& reading, const HealthThresholds& limits, const QLocale& locale)
{
    HealthItem item;
    if (reading.volumes.isEmpty()) {
        item.text = Text::tr("Disk space: unknown");
        item.reason = joined(reading.problems);
        return item;
    }
    QStringList figures;
    QStringList reasons;
    bool judged = false;
    for (const VolumeSpace& volume : reading.volumes) {
        const HealthLevel level = diskLevel(volume.bytesFree, volume.bytesTotal, limits);
        // The fraction is cut off, so 9.9 % free shows as 9. A volume that reports a total of zero
        // shows 0 instead of dividing by it.
        const int percent = volume.bytesTotal > 0 ? int(volume.bytesFree * 100 / volume.bytesTotal) : 0;
        const QString figure =
            Text::tr("%1 free (%2 %)")
                .arg(locale.formattedDataSize(volume.bytesFree, 1, QLocale::DataSizeTraditionalFormat))
                .arg(percent);
        figures.append(reading.volumes.size() == 1 ? figure
                                                   : Text::tr("%1 on %2").arg(figure, volume.rootPath));
        // All four texts go in with a single arg() call, which does not search inserted text for
        // further markers; a folder name containing "%1" therefore stays as it is.
        reasons.append(
            Text::tr("%1 on %2 of %3, holding %4")
                .arg(figure, volume.rootPath,
                     locale.formattedDataSize(volume.bytesTotal, 1, QLocale::DataSizeTraditionalFormat),
                     volume.folders.join(u", "_s)));
        // The volume at the worst level speaks for the item.
        if (!judged || level > item.level) {
            // The flag lets the first volume replace the default level however the two compare.
            // After that only a strictly higher level wins, so among equals the first volume
            // supplies the brief. This relies on HealthLevel being ordered from better to worse.
            judged = true;
            item.level = level;
            item.brief = Text::tr("Disk %1 % free").arg(percent);
        }
    }
    item.text = Text::tr("Disk space: %1").arg(figures.join(u", "_s));
    if (item.level == HealthLevel::problem || item.level == HealthLevel::warning)
        reasons.prepend(Text::tr("Warning under %1 % or %2 GB free, problem under %3 % or %4 GB.")
                            .arg(limits.diskWarningPercent)
                            .arg(limits.diskWarningGigabytes)
                            .arg(limits.diskProblemPercent)
                            .arg(limits.diskProblemGigabytes));
    // Problems are listed even when some volumes were read, so a partial reading shows what is
    // missing from it.
    item.reason = joined(reasons + reading.problems);
    return item;
}

HealthItem backupItem(const BackupReading& reading, const QDateTime& now, const HealthThresholds& limits)
{
    HealthItem item;
    // No folder could be read, so whether a backup exists is unknown. This must come before the
    // check of the newest backup, which would otherwise report that none was found.
    if (reading.foldersRead == 0) {
        item.text = Text::tr("Last backup: unknown");
        item.reason = joined(reading.problems);
        return item;
    }
    if (!reading.newest.isValid()) {
        item.level = backupLevel(std::nullopt, limits);
        item.text = Text::tr("No backup found");
        item.brief = item.text;
        item.reason = joined(QStringList{Text::tr("The backup folders hold nothing.")} + reading.problems);
        return item;
    }
    // A backup stamped later than `now` counts as age zero instead of negative.
    const qint64 age = qMax<qint64>(0, reading.newest.secsTo(now));
    item.level = backupLevel(age, limits);
    item.text = Text::tr("Last backup %1 ago").arg(ageText(age));
    item.brief = Text::tr("Backup %1 old").arg(ageText(age));
    // Each threshold is its own tr() call because one call takes only one %n count, which also
    // picks the plural form.
    item.reason = joined(
        QStringList{Text::tr("Newest: %1, written %2.")
                        .arg(reading.newestPath, QLocale().toString(reading.newest, QLocale::ShortFormat)),
                    Text::tr("Warning past %n hours", nullptr, limits.backupWarningHours) + u", "_s +
                        Text::tr("problem past %n hours", nullptr, limits.backupProblemHours) + u'.'} +
        reading.problems);
    return item;
}

HealthItem certificateItem(const CertificateReading& reading, const QDateTime& now,
                           const HealthThresholds& limits, const QLocale& locale)
{
    HealthItem item;
    if (!reading.expiry.isValid()) {
        item.text = Text::tr("SSL certificate: unknown");
        item.reason = reading.problem;
        return item;
    }
    item.level = certificateLevel(reading.expiry, now, limits);
    // The day is that of the local time zone, and the format itself is translatable so that each
    // language can order the parts its own way.
    const QString date = locale.toString(reading.expiry.toLocalTime().date(), Text::tr("d MMMM yyyy"));
    const qint64 secondsLeft = now.secsTo(reading.expiry);
    if (secondsLeft < 0) {
        item.text = Text::tr("Certificate expired on %1").arg(date);
        item.brief = Text::tr("Certificate expired");
    } else {
        // Only whole days count: 6,600,000 seconds left give 76 days, and 23 hours give 0 days
        // while the certificate is still valid.
        const int days = int(secondsLeft / 86400);
        item.text = Text::tr("Certificate valid until %1 (%n days)", nullptr, days).arg(date);
        item.brief = Text::tr("Certificate expires in %n days", nullptr, days);
    }
    // A certificate with both flags is named only as the server's default, the more specific of
    // the two.
    if (reading.serverDefault)
        item.text += Text::tr(", the server's default");
    else if (reading.selfSigned)
        item.text += Text::tr(", self-signed");
    // The subject is filled in last, so a percent marker inside it is not taken for a placeholder.
    QStringList reasons{Text::tr("Presented on 127.0.0.1:%1 for %2.").arg(reading.port).arg(reading.subject)};
    if (reading.serverDefault || reading.selfSigned)
        reasons.append(Text::tr("Browsers and clients do not trust it without being told to."));
    reasons.append(Text::tr("Warning under %n days left", nullptr, limits.certificateWarningDays) + u", "_s +
                   Text::tr("problem under %n days", nullptr, limits.certificateProblemDays) + u'.');
    item.reason = joined(reasons);
    return item;
}

HealthItem eventsItem(const EventCounts& counts)
{
    HealthItem item;
    // With a problem reported the counts are ignored, so a log that could not be read does not
    // appear as one without errors.
    if (!counts.problem.isEmpty()) {
        item.text = Text::tr("Server events: unknown");
        item.reason = counts.problem;
        return item;
    }
    item.level = eventsLevel(counts.errors, counts.warnings);
    if (counts.errors == 0 && counts.warnings == 0) {
        item.text = Text::tr("Server events: no errors or warnings in 24 hours");
    } else {
        item.text = Text::tr("Server events: %1, %2 in 24 hours")
                        .arg(Text::tr("%n errors", nullptr, counts.errors),
                             Text::tr("%n warnings", nullptr, counts.warnings));
    }
    // With warnings alone the brief stays empty, and HealthAnnouncer then falls back to the full
    // text.
    if (counts.errors > 0)
        item.brief = Text::tr("%n server errors", nullptr, counts.errors);
    item.reason = Text::tr("Error and Warning lines of the server's Event.log in the last 24 hours.");
    return item;
}
