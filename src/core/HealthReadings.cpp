#include "HealthReadings.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace {

// lupdate reads the context from the class, which a plain helper function cannot give it.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(HealthReadings)
};

// Why `folder` cannot be looked into, or nothing when it can.
QString unreadable(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return Text::tr("%1 does not exist.").arg(folder);
    if (!info.isDir())
        return Text::tr("%1 is not a folder.").arg(folder);
    if (!info.isReadable() || !info.isExecutable())
        return Text::tr("%1 cannot be read: permission denied. Ask for your account to be added to the group "
                        "that owns it.")
            .arg(folder);
    return QString();
}

} // namespace

DiskReading readDiskSpace(const QStringList& folders)
{
    DiskReading reading;
    for (const QString& folder : folders) {
        if (!QFileInfo::exists(folder)) {
            reading.problems.append(Text::tr("%1 does not exist.").arg(folder));
            continue;
        }
        QStorageInfo storage(folder);
        // The object caches what it read when it was made; the volume's figures move all the time.
        storage.refresh();
        if (!storage.isValid() || !storage.isReady()) {
            reading.problems.append(Text::tr("The volume of %1 cannot be read.").arg(folder));
            continue;
        }
        auto same =
            std::find_if(reading.volumes.begin(), reading.volumes.end(),
                         [&](const VolumeSpace& volume) { return volume.rootPath == storage.rootPath(); });
        if (same == reading.volumes.end()) {
            reading.volumes.append(
                {storage.rootPath(), {folder}, storage.bytesAvailable(), storage.bytesTotal()});
        } else {
            same->folders.append(folder);
        }
    }
    return reading;
}

BackupReading readNewestBackup(const QStringList& folders)
{
    BackupReading reading;
    for (const QString& folder : folders) {
        if (const QString why = unreadable(folder); !why.isEmpty()) {
            reading.problems.append(why);
            continue;
        }
        ++reading.foldersRead;
        // Symbolic links are not followed: a link to elsewhere is not a backup this server wrote.
        QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            entries.next();
            // A link's time would be its target's.
            if (entries.fileInfo().isSymLink())
                continue;
            const QDateTime modified = entries.fileInfo().lastModified();
            if (modified.isValid() && (!reading.newest.isValid() || modified > reading.newest)) {
                reading.newest = modified;
                reading.newestPath = entries.filePath();
            }
        }
    }
    return reading;
}
