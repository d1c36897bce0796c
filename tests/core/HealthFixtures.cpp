/*
 * Builds a dated backup folder tree on the real file system, reporting failure through the return
 * value instead of throwing.
 */
#include "HealthFixtures.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <filesystem>

using namespace Qt::StringLiterals;

bool HealthFixtures::setModified(const QString& path, const QDateTime& time)
{
    // Goes through the system clock because file_clock may count from another epoch; precision is
    // milliseconds.
    const auto since =
        std::chrono::system_clock::time_point(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
    std::error_code failure;
    std::filesystem::last_write_time(path.toStdString(), std::chrono::file_clock::from_sys(since), failure);
    return !failure;
}

bool HealthFixtures::writeBackupRun(const QString& folder, const QString& name, const QDateTime& time)
{
    const QString run = folder + u'/' + name;
    const QString databases = run + u"/Databases"_s;
    QFile file(databases + u"/Sample.fmp12"_s);
    // Everything is created and closed before the dating starts, since writing changes a file's
    // time and adding an entry changes its folder's. The chain stops at the first failure.
    return QDir().mkpath(databases) && file.open(QIODevice::WriteOnly) && file.write("backup") == 6 &&
           (file.close(), setModified(file.fileName(), time)) && setModified(databases, time) &&
           setModified(run, time);
}
