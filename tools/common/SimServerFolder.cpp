/*
 * Lays out a server folder whose backups look as if they were made on earlier days. prepare()
 * creates the folders, writes one small file per backup run and then sets the times back with
 * touch(). It stops at the first failure and leaves in place what it has made so far.
 */
#include "SimServerFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <chrono>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

// Files and folders alike: QFile cannot open a folder to set its time.
bool touch(const QString& path, const QDateTime& time, QString* error)
{
    // The time goes through system_clock because the file clock may count from a different epoch.
    const auto since =
        std::chrono::system_clock::time_point(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
    // With an error_code, last_write_time() reports failure here instead of throwing.
    std::error_code failure;
    std::filesystem::last_write_time(path.toStdString(), std::chrono::file_clock::from_sys(since), failure);
    if (failure) {
        *error = path + u": "_s + QString::fromStdString(failure.message());
        return false;
    }
    return true;
}

} // namespace

bool SimServerFolder::prepare(const QString& folder, double newestAgeHours, QString* error)
{
    const QDir root(folder);
    if (!root.mkpath(u"Data/Databases"_s) || !root.mkpath(u"Data/Backups"_s) || !root.mkpath(u"Logs"_s)) {
        *error = u"cannot make the server folder in "_s + folder;
        return false;
    }
    // Read once, so that the runs are exactly 86400 seconds apart however long the loop takes.
    const QDateTime now = QDateTime::currentDateTime();
    for (int run = 0; run < backupRuns; ++run) {
        // With newestAgeHours at 1.5, the three runs lie 5400, 91800 and 178200 seconds back. The
        // folder name carries the same moment in local time, to the minute.
        const QDateTime time = now.addSecs(-qint64(newestAgeHours * 3600) - qint64(run) * 86400);
        const QString name = u"Daily_"_s + time.toString(u"yyyy-MM-dd_HHmm"_s);
        const QString runFolder = root.filePath(u"Data/Backups/"_s + name);
        const QString databases = runFolder + u"/Databases"_s;
        if (!QDir().mkpath(databases)) {
            *error = u"cannot make "_s + databases;
            return false;
        }
        const QString file = databases + u"/Sample.fmp12"_s;
        QFile copy(file);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write("simulated backup\n") < 0) {
            *error = file + u": "_s + copy.errorString();
            return false;
        }
        // Must come before touch(), since data still buffered would be written on closing and move
        // the file's time again.
        copy.close();
        // Innermost first: writing into a folder moves its own time.
        if (!touch(file, time, error) || !touch(databases, time, error) || !touch(runFolder, time, error))
            return false;
    }
    return true;
}
