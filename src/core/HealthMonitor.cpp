/*
 * Runs four kinds of reading in the background and keeps one judged item for each. start()
 * launches a reading; its callback stores the raw result and calls finished(), which has judge()
 * work out the item. The raw results are kept, so new thresholds are applied without reading anew.
 * Each kind has a slot that allows one reading at a time and remembers a request made meanwhile.
 */
#include "HealthMonitor.h"

#include "BackgroundTask.h"
#include "CertificateProbe.h"
#include "HealthEvents.h"
#include "SettingsKeys.h"

#include <QDir>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A missing, non-numeric or out-of-range value gives the fallback and is not clamped: a stored 150
// for a percentage whose range is 0 to 100 and whose default is 15 yields 15, not 100.
int readInt(const QSettings& settings, const char* key, int fallback, int lowest, int highest)
{
    bool ok = false;
    const int value = settings.value(QLatin1StringView(key)).toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

} // namespace

// eventLogPath() is called in the initializer list and needs m_serverFolder, which must therefore
// stay declared before m_eventSource. No reading starts here: the items hold their checking state
// until check() or checkNow() is called and a reading returns.
HealthMonitor::HealthMonitor(QString serverFolder, QObject* parent)
    : QObject(parent)
    , m_serverFolder(std::move(serverFolder))
    , m_eventSource(std::make_shared<HealthEventSource>(eventLogPath()))
{
    const HealthThresholds defaults;
    m_thresholds.diskWarningPercent =
        readInt(m_settings, SettingsKeys::healthDiskWarningPercent, defaults.diskWarningPercent, 0, 100);
    // The upper bound of 2^20 gigabytes keeps the product in diskLevel() at 2^50 bytes or less,
    // well within qint64.
    m_thresholds.diskWarningGigabytes = readInt(m_settings, SettingsKeys::healthDiskWarningGigabytes,
                                                defaults.diskWarningGigabytes, 0, 1 << 20);
    m_thresholds.diskProblemPercent =
        readInt(m_settings, SettingsKeys::healthDiskProblemPercent, defaults.diskProblemPercent, 0, 100);
    m_thresholds.diskProblemGigabytes = readInt(m_settings, SettingsKeys::healthDiskProblemGigabytes,
                                                defaults.diskProblemGigabytes, 0, 1 << 20);
    m_thresholds.backupWarningHours =
        readInt(m_settings, SettingsKeys::healthBackupWarningHours, defaults.backupWarningHours, 1, 24 * 365);
    m_thresholds.backupProblemHours =
        readInt(m_settings, SettingsKeys::healthBackupProblemHours, defaults.backupProblemHours, 1, 24 * 365);
    m_thresholds.certificateWarningDays = readInt(m_settings, SettingsKeys::healthCertificateWarningDays,
                                                  defaults.certificateWarningDays, 0, 3650);
    m_thresholds.certificateProblemDays = readInt(m_settings, SettingsKeys::healthCertificateProblemDays,
                                                  defaults.certificateProblemDays, 0, 3650);
    m_additionalBackupFolders =
        m_settings.value(QLatin1StringView(SettingsKeys::healthBackupFolders)).toStringList();
    // Blank entries would otherwise be passed to the readings as folder names.
    m_additionalBackupFolders.removeAll(QString());
    m_httpsPort = quint16(readInt(m_settings, SettingsKeys::healthHttpsPort, defaultHttpsPort, 1, 65535));
    for (const HealthItemKind kind : healthItemKinds)
        m_items[index(kind)] = checkingItem(kind);
}

HealthMonitor::~HealthMonitor() = default;

QString HealthMonitor::dataFolder() const
{
    return QDir(m_serverFolder).filePath(u"Data"_s);
}

QString HealthMonitor::defaultBackupFolder() const
{
    return QDir(m_serverFolder).filePath(u"Data/Backups"_s);
}

QString HealthMonitor::eventLogPath() const
{
    return QDir(m_serverFolder).filePath(u"Logs/Event.log"_s);
}

// An additional folder spelled exactly like the default one, or like an earlier one, is listed
// once and so read once.
QStringList HealthMonitor::backupFolders() const
{
    QStringList folders{defaultBackupFolder()};
    for (const QString& folder : m_additionalBackupFolders)
        if (!folders.contains(folder))
            folders.append(folder);
    return folders;
}

bool HealthMonitor::isReading() const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [](const Slot& slot) { return slot.inFlight; });
}

std::optional<HealthItemKind> HealthMonitor::worst() const
{
    QList<HealthLevel> levels;
    for (const HealthItem& item : m_items)
        levels.append(item.level);
    const std::optional<qsizetype> worstIndex = worstItem(levels);
    if (!worstIndex)
        return std::nullopt;
    // The position in m_items comes from index(kind), so this lookup is right only while
    // healthItemKinds lists the kinds in the order of their enum values.
    return healthItemKinds[*worstIndex];
}

// The first changed() comes from storeSettings(), while the items still hold their old levels.
// judgeAll() then emits it once more for each item that the new limits alter.
void HealthMonitor::setThresholds(const HealthThresholds& value)
{
    if (value == m_thresholds)
        return;
    m_thresholds = value;
    storeSettings();
    judgeAll();
}

// The disk reading covers the volumes of the backup folders too, so both kinds are read again.
// start() is called directly because check() would wait for the interval to end.
void HealthMonitor::setAdditionalBackupFolders(const QStringList& value)
{
    if (value == m_additionalBackupFolders)
        return;
    m_additionalBackupFolders = value;
    storeSettings();
    start(HealthItemKind::disk);
    start(HealthItemKind::backup);
}

// Port 0 is ignored, in line with the lowest port the constructor accepts from the settings.
void HealthMonitor::setHttpsPort(quint16 value)
{
    if (value == m_httpsPort || value == 0)
        return;
    m_httpsPort = value;
    storeSettings();
    start(HealthItemKind::certificate);
}

// Writes every setting whichever one changed, so callers assign the member first. Both signals go
// out after the last write.
void HealthMonitor::storeSettings()
{
    m_settings.setValue(QLatin1StringView(SettingsKeys::healthDiskWarningPercent),
                        m_thresholds.diskWarningPercent);
    m_settings.setValue(QLatin1StringView(SettingsKeys::healthDiskWarningGigabytes),
                        m_thresholds.diskWarningGigabytes);
    m_settings.setValue(QLatin1StringView(SettingsKeys::healthDiskProblemPercent),
                        m_thresholds.diskProblemPercent);
    m_settings.setValue(QLatin1StringView(SettingsKeys::healthDiskProblemGigabytes),
                        m_thresholds.diskProblemGigabytes);
    m_settings.setValue(QLatin1StringView(SettingsKeys::healthBackupWarningHours),
                        m_thresholds.backupWarningHours);
    m_settings.setValue(QLatin1StringView(SettingsKeys::healthBackupProblemHours),
                        m_thresholds.backupProblemHours);
    m_settings.setValue(QLatin1StringView(SettingsKeys::healthCertificateWarningDays),
                        m_thresholds.certificateWarningDays);
    m_settings.setValue(QLatin1StringView(SettingsKeys::healthCertificateProblemDays),
                        m_thresholds.certificateProblemDays);
    m_settings.setValue(QLatin1StringView(SettingsKeys::healthBackupFolders), m_additionalBackupFolders);
    m_settings.setValue(QLatin1StringView(SettingsKeys::healthHttpsPort), int(m_httpsPort));
    Q_EMIT settingsChanged();
    Q_EMIT changed();
}

void HealthMonitor::check()
{
    for (const HealthItemKind kind : healthItemKinds) {
        const Slot& slot = m_slots[index(kind)];
        // The interval counts from the start of a reading, not its end: one that takes 20 seconds
        // is due again about 40 seconds after it returns. isValid() is asked first because a timer
        // that was never started has no meaningful elapsed time.
        const bool due = kind == HealthItemKind::events || !slot.since.isValid() ||
                         slot.since.hasExpired(readingIntervalMs);
        // A running reading is skipped here rather than passed to start(), which would queue a
        // repeat at each regular check.
        if (due && !slot.inFlight)
            start(kind);
    }
}

void HealthMonitor::checkNow()
{
    for (const HealthItemKind kind : healthItemKinds)
        start(kind);
}

void HealthMonitor::start(HealthItemKind kind)
{
    Slot& slot = m_slots[index(kind)];
    if (slot.inFlight) {
        // The running reading may have been given folders or a port that have changed since, so
        // one more must follow. Several requests merge: three calls during one reading cause a
        // single repeat.
        slot.again = true;
        return;
    }
    slot.inFlight = true;
    slot.since.start();
    switch (kind) {
    case HealthItemKind::disk:
        // The work gets its own copy of the folder list, so the settings may change while it runs.
        // Members are written only in the callback.
        BackgroundTask::run(
            this, [folders = QStringList{dataFolder()} + backupFolders()] { return readDiskSpace(folders); },
            [this](const DiskReading& reading) {
                m_disk = reading;
                finished(HealthItemKind::disk);
            });
        break;
    case HealthItemKind::backup:
        BackgroundTask::run(
            this, [folders = backupFolders()] { return readNewestBackup(folders); },
            [this](const BackupReading& reading) {
                m_backup = reading;
                finished(HealthItemKind::backup);
            });
        break;
    case HealthItemKind::certificate:
        BackgroundTask::run(
            this, [port = m_httpsPort] { return probeCertificate(port); },
            [this](const CertificateReading& reading) {
                m_certificate = reading;
                finished(HealthItemKind::certificate);
            });
        break;
    case HealthItemKind::events:
        // Sharing ownership keeps the event source alive until the work ends, even if the monitor
        // is destroyed first. The slot keeps this monitor from running two refreshes of it at
        // once.
        BackgroundTask::run(
            this, [source = m_eventSource] { return source->refresh(QDateTime::currentDateTime()); },
            [this](const EventCounts& counts) {
                m_events = counts;
                finished(HealthItemKind::events);
            });
        break;
    }
}

void HealthMonitor::finished(HealthItemKind kind)
{
    Slot& slot = m_slots[index(kind)];
    // Cleared before any signal goes out, so a listener that calls check() or isReading() finds
    // this reading over.
    slot.inFlight = false;
    slot.read = true;
    judge(kind);
    Q_EMIT itemRead(kind);
    if (slot.again) {
        // Must be reset before the repeat starts, or each finished reading would start another
        // without end.
        slot.again = false;
        start(kind);
    }
}

void HealthMonitor::judge(HealthItemKind kind)
{
    // Without this, a change of thresholds before the first reading would replace the checking
    // state with a verdict on an empty result.
    if (!m_slots[index(kind)].read)
        return;
    // Taken at judging time, so a stored backup or certificate reading is measured against the
    // present when the limits change.
    const QDateTime now = QDateTime::currentDateTime();
    HealthItem item;
    switch (kind) {
    case HealthItemKind::disk:
        item = diskItem(m_disk, m_thresholds);
        break;
    case HealthItemKind::backup:
        item = backupItem(m_backup, now, m_thresholds);
        break;
    case HealthItemKind::certificate:
        item = certificateItem(m_certificate, now, m_thresholds);
        break;
    case HealthItemKind::events:
        item = eventsItem(m_events);
        break;
    }
    // An equal item emits nothing here, so whoever waits for a reading to end must listen to
    // itemRead().
    if (item == m_items[index(kind)])
        return;
    m_items[index(kind)] = item;
    Q_EMIT changed();
}

void HealthMonitor::judgeAll()
{
    for (const HealthItemKind kind : healthItemKinds)
        judge(kind);
}
