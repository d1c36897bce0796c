#include "EventLogReader.h"

#include "EventLog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 chunkBytes = 64 * 1024;

// lupdate reads the context from the class, which a plain helper function cannot give it.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(EventLogReader)
};

QStringView decoded(const QByteArray& bytes, QString& storage)
{
    qsizetype size = bytes.size();
    if (size > 0 && bytes[size - 1] == '\r')
        --size;
    storage = QString::fromUtf8(bytes.constData(), size);
    return storage;
}

// The group of `path`, or of the nearest folder above it that can be looked at: the one whose
// members may read the log.
QString owningGroup(const QString& path)
{
    QString current = QDir::cleanPath(path);
    while (!current.isEmpty()) {
        struct stat info {};
        if (::stat(QFile::encodeName(current).constData(), &info) == 0) {
            if (const group* entry = ::getgrgid(info.st_gid))
                return QString::fromLocal8Bit(entry->gr_name);
            return QString::number(info.st_gid);
        }
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        current = parent;
    }
    return {};
}

QString userName()
{
    if (const passwd* entry = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}

// An open file, closed on scope exit, with its identity and size as they were when opened.
struct OpenLog {
    QFile file;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    int error = 0;

    explicit OpenLog(const QString& path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error = errno;
            return;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
            error = S_ISDIR(info.st_mode) ? EISDIR : errno;
            ::close(fd);
            return;
        }
        device = quint64(info.st_dev);
        inode = quint64(info.st_ino);
        size = qint64(info.st_size);
        file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    }
    bool isOpen() const { return error == 0 && file.isOpen(); }
};

// Hands lines from [from, to) of `file` to `visit` oldest first; a last piece without a line break
// is handed over only when `takePartial` is set. Returns where the next unread line starts.
qint64 readForward(QFile& file, qint64 from, qint64 to, bool takePartial,
                   const EventLogReader::LineVisitor& visit, bool* stopped)
{
    QByteArray carry;
    QString storage;
    qint64 pos = from;
    qint64 lineStart = from;
    file.seek(from);
    while (pos < to) {
        const QByteArray chunk = file.read(std::min(chunkBytes, to - pos));
        if (chunk.isEmpty())
            break;
        qsizetype start = 0;
        for (qsizetype newline = chunk.indexOf('\n'); newline >= 0; newline = chunk.indexOf('\n', start)) {
            carry.append(chunk.constData() + start, newline - start);
            const bool more = visit(decoded(carry.left(EventLogReader::maxLineBytes), storage));
            carry.clear();
            start = newline + 1;
            lineStart = pos + start;
            if (!more) {
                *stopped = true;
                return lineStart;
            }
        }
        if (carry.size() < EventLogReader::maxLineBytes)
            carry.append(chunk.constData() + start,
                         std::min(chunk.size() - start, EventLogReader::maxLineBytes - carry.size()));
        pos += chunk.size();
    }
    if (takePartial && !carry.isEmpty()) {
        visit(decoded(carry, storage));
        return pos;
    }
    return lineStart;
}

// The offset just past the last line break before `size`, or 0.
qint64 endOfLastLine(QFile& file, qint64 size)
{
    qint64 pos = size;
    while (pos > 0) {
        const qint64 n = std::min(chunkBytes, pos);
        pos -= n;
        file.seek(pos);
        const QByteArray chunk = file.read(n);
        const qsizetype newline = chunk.lastIndexOf('\n');
        if (newline >= 0)
            return pos + newline + 1;
    }
    return 0;
}

// Hands the lines of [0, end) to `visit` newest first. False when `visit` stopped.
bool readBackward(QFile& file, qint64 end, const EventLogReader::LineVisitor& visit)
{
    QByteArray carry; // the end of a line whose start lies before the chunk read last
    QString storage;
    qint64 pos = end;
    while (pos > 0) {
        const qint64 n = std::min(chunkBytes, pos);
        pos -= n;
        file.seek(pos);
        QByteArray chunk = file.read(n);
        qsizetype lineEnd = chunk.size();
        if (pos + n == end && lineEnd > 0 && chunk[lineEnd - 1] == '\n')
            --lineEnd; // the break that ends the last line
        for (qsizetype newline = lineEnd > 0 ? chunk.lastIndexOf('\n', lineEnd - 1) : -1; newline >= 0;
             newline = lineEnd > 0 ? chunk.lastIndexOf('\n', lineEnd - 1) : -1) {
            QByteArray line = chunk.mid(newline + 1, lineEnd - newline - 1);
            line.append(carry.left(EventLogReader::maxLineBytes));
            carry.clear();
            if (!visit(decoded(line.left(EventLogReader::maxLineBytes), storage)))
                return false;
            lineEnd = newline;
        }
        chunk.truncate(lineEnd);
        carry.prepend(chunk);
        if (carry.size() > EventLogReader::maxLineBytes)
            carry = carry.left(EventLogReader::maxLineBytes);
    }
    if (end > 0 && !visit(decoded(carry, storage)))
        return false;
    return true;
}

} // namespace

EventLogReader::EventLogReader(QString logPath)
    : m_path(std::move(logPath))
    , m_rotatedPath(rotatedEventLogPath(m_path))
{
}

bool EventLogReader::fail(QString problem)
{
    m_problem = std::move(problem);
    m_offset = -1;
    return false;
}

bool EventLogReader::readBackwards(const LineVisitor& visit)
{
    OpenLog log(m_path);
    if (!log.isOpen())
        return fail(eventLogProblem(m_path, log.error));
    m_problem.clear();
    m_id = {log.device, log.inode};
    m_offset = endOfLastLine(log.file, log.size);
    if (!readBackward(log.file, m_offset, visit))
        return true;
    // The newest lines before the rotation are the last ones of the rotated log. It may be missing
    // (never rotated) or unreadable: the current log is what the read is about, so neither fails it.
    OpenLog rotated(m_rotatedPath);
    if (rotated.isOpen())
        readBackward(rotated.file, rotated.size, visit);
    return true;
}

bool EventLogReader::readAppended(const LineVisitor& visit)
{
    if (m_offset < 0)
        return readBackwards([](QStringView) { return false; });
    bool stopped = false;
    OpenLog log(m_path);
    if (!log.isOpen() && log.error == ENOENT) {
        // Caught between the rename and the new log: finish the old one and wait for the new one.
        OpenLog rotated(m_rotatedPath);
        if (rotated.isOpen() && FileId{rotated.device, rotated.inode} == m_id) {
            m_offset = readForward(rotated.file, m_offset, rotated.size, false, visit, &stopped);
            m_problem.clear();
            return true;
        }
    }
    if (!log.isOpen())
        return fail(eventLogProblem(m_path, log.error));
    m_problem.clear();
    const FileId id{log.device, log.inode};
    if (id != m_id || log.size < m_offset) {
        OpenLog rotated(m_rotatedPath);
        if (rotated.isOpen() && FileId{rotated.device, rotated.inode} == m_id)
            readForward(rotated.file, m_offset, rotated.size, true, visit, &stopped);
        m_id = id;
        m_offset = 0;
    }
    m_offset = readForward(log.file, m_offset, log.size, false, visit, &stopped);
    return true;
}

QString eventLogProblem(const QString& path, int error)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Text::tr("The server's event log %1 does not exist. Is FileMaker Server installed in this "
                        "folder, and has it started once?")
            .arg(shown);
    case EISDIR:
        return Text::tr("The server's event log %1 is a folder, not a file.").arg(shown);
    case EACCES:
    case EPERM: {
        const QString group = owningGroup(path);
        const QString user = userName();
#ifdef Q_OS_MACOS
        const QString command = QStringLiteral("sudo dseditgroup -o edit -a %1 -t user %2").arg(user, group);
#else
        const QString command = QStringLiteral("sudo usermod -aG %1 %2").arg(group, user);
#endif
        return Text::tr("Permission denied reading the server's event log %1. It belongs to the server's "
                        "account and the group “%2”: add your account to that group (%3), then log out and "
                        "in again.")
            .arg(shown, group, command);
    }
    default:
        return Text::tr("The server's event log %1 cannot be read: %2.")
            .arg(shown, QString::fromLocal8Bit(std::strerror(error)));
    }
}
