/*
 * Builds and writes the simulated Event.log. Each entry is formatted by line(); history() and
 * errorLines() only return such text, and append() is what puts text into the file. Whether errors
 * are switched on is recorded solely by the existence of a file in the state folder, so separate
 * processes can share that setting.
 */
#include "SimEventLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace SimEventLog {

QString logPath(const SimLayout& layout)
{
    return QDir(layout.serverDir()).filePath(u"Logs/Event.log"_s);
}

QString errorsSwitchFile(const SimLayout& layout)
{
    return QDir(layout.stateDir()).filePath(u"event-errors"_s);
}

QString line(const QDateTime& when, const QString& level, int number, const QString& message)
{
    const QDateTime local = when.toLocalTime();
    // The offset is in minutes, and its sign is written separately from its digits. An offset of
    // -12600 seconds becomes -210 minutes and then "-0330".
    const int offset = local.offsetFromUtc() / 60;
    const QString zone = u"%1%2%3"_s.arg(QChar(offset < 0 ? u'-' : u'+'))
                             .arg(qAbs(offset) / 60, 2, 10, QChar(u'0'))
                             .arg(qAbs(offset) % 60, 2, 10, QChar(u'0'));
    // Host and message are filled in by the last arg() call, both in one pass, so a "%1" inside a
    // message is kept as text. The number is padded to three places: 7 gets two leading spaces,
    // 1113 stays as it is.
    return u"%1 %2\t%3\t%4\t%5\t%6\n"_s.arg(local.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s), zone, level)
        .arg(number, 3)
        .arg(QSysInfo::machineHostName(), message);
}

// Creates the log's folder if needed. Unbuffered append mode hands the whole text over in one
// write at the end of the file, which is what keeps writers apart. Empty text still creates the
// file, and rotate() relies on that. Here `error` may be null.
bool append(const QString& logPath, const QString& lines, QString* error)
{
    QDir().mkpath(QFileInfo(logPath).path());
    QFile file(logPath);
    const QByteArray bytes = lines.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString history(const QDateTime& now)
{
    // Entries run from oldest to newest, because they are written out in table order. 30 * 3600 -
    // 5 therefore lies five seconds after the server start. Messages must stay within Latin-1, as
    // they are converted with fromLatin1().
    struct Past {
        qint64 secondsAgo;
        const char* level;
        int number;
        const char* message;
    };
    static const Past past[] = {
        {30 * 3600, "Information", 30, "Server started"},
        {30 * 3600 - 5, "Information", 154, "Admin Server started"},
        {29 * 3600, "Warning", 1113,
         "Backup folder \"filelinux:/opt/FileMaker/FileMaker Server/Data/Backups/\" "
         "has less than 20% free space."},
        {23 * 3600, "Information", 150, "Schedule \"Daily\" running."},
        {23 * 3600 - 40, "Information", 152, "Schedule \"Daily\" completed."},
        {20 * 3600, "Information", 638,
         "Client \"Anna Berg (anna-laptop) [192.168.1.24]\" opening a "
         "connection from \"anna-laptop (192.168.1.24)\" using \"ProClient\"."},
        {19 * 3600, "Information", 94,
         "Client \"Anna Berg (anna-laptop) [192.168.1.24]\" opening database "
         "\"Sales Report 2024\" as \"Anna\"."},
        {11 * 3600, "Information", 22,
         "Client \"Anna Berg (anna-laptop) [192.168.1.24]\" closing a connection."},
        {7 * 3600, "Information", 150, "Schedule \"Hourly\" running."},
        {7 * 3600 - 12, "Information", 152, "Schedule \"Hourly\" completed."},
        {2 * 3600, "Information", 638,
         "Client \"Ben Ortiz (frontdesk) [192.168.1.31]\" opening a connection "
         "from \"frontdesk (192.168.1.31)\" using \"ProClient\"."},
    };
    QString lines;
    for (const Past& p : past)
        lines += line(now.addSecs(-p.secondsAgo), QString::fromLatin1(p.level), p.number,
                      QString::fromLatin1(p.message));
    return lines;
}

QString errorLines(const QDateTime& now)
{
    return line(now, u"Error"_s, 7, u"Schedule \"Daily\" aborted; backup folder is full."_s) +
           line(now, u"Warning"_s, 1113,
                u"Backup folder \"filelinux:/opt/FileMaker/FileMaker Server/Data/Backups/\" has less than "
                "5% free space."_s);
}

bool setErrors(const SimLayout& layout, bool on, QString* error)
{
    QFile switchFile(errorsSwitchFile(layout));
    // Switching off when the file is already gone counts as success.
    if (!on)
        return !switchFile.exists() || switchFile.remove();
    if (!switchFile.open(QIODevice::WriteOnly)) {
        *error = switchFile.errorString();
        return false;
    }
    // Only the file's presence counts, so it stays empty. Switching on again while already on logs
    // another pair of lines.
    switchFile.close();
    return append(logPath(layout), errorLines(QDateTime::currentDateTime()), error);
}

bool rotate(const SimLayout& layout, QString* error)
{
    const QString path = logPath(layout);
    const QString old = QFileInfo(path).dir().filePath(u"Event-old.log"_s);
    // QFile::rename() does not overwrite an existing file, so the older log has to go first. If
    // there is no Event.log to rename, the rotation fails.
    QFile::remove(old);
    QFile log(path);
    if (!log.rename(old)) {
        *error = log.errorString();
        return false;
    }
    return append(path, QString(), error);
}

} // namespace SimEventLog
