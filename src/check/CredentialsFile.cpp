/*
 * Turns a small text file into an account name and password, or into one sentence saying why it
 * was refused. read() opens the file and checks type, owner, mode and size on the open descriptor
 * before it takes in a byte. The bytes are then decoded as UTF-8 and handed to parse(), which goes
 * line by line. The first failure ends the work, so credentials come back only when both values
 * are non-empty.
 */
#include "CredentialsFile.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Far more than two lines need; a larger file is not a credentials file.
constexpr qsizetype maximumSize = 64 * 1024;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString modeText(mode_t mode)
{
    // The mask drops the file type bits: 0100640 becomes 0640, shown as "0640".
    return u"0"_s + QString::number(mode & 07777, 8);
}

// The lines' values by key, or why they are not usable.
std::variant<FmsadminCredentials, QString> parse(const QString& path, const QString& text)
{
    FmsadminCredentials credentials;
    bool haveUser = false;
    bool havePassword = false;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // The value is not trimmed later, so a carriage return left here would become part of the
        // password.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Serves only the blank and comment tests; the value is cut from the untrimmed line, so
        // spaces around a password survive.
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        const QString where = u"Credentials file %1, line %2: "_s.arg(path).arg(i + 1);
        if (equals < 0)
            return where + u"expected user=NAME or password=PASSWORD"_s;
        const QString key = line.first(equals).trimmed();
        const QString value = line.mid(equals + 1);
        // Points at the flag of the key just read, so one test below catches a repeat of either
        // key.
        bool* seen = nullptr;
        if (key == u"user") {
            seen = &haveUser;
            credentials.username = value;
        } else if (key == u"password") {
            seen = &havePassword;
            credentials.password = value;
        } else {
            return where + u"unknown key (only user and password are read)"_s;
        }
        if (*seen)
            return where + key + u" is given twice"_s;
        *seen = true;
    }
    // Tests the value, not the flag, so a bare "user=" is refused just like a missing line.
    if (credentials.username.isEmpty())
        return u"Credentials file %1 names no user (a line user=NAME)"_s.arg(path);
    if (credentials.password.isEmpty())
        return u"Credentials file %1 holds no password (a line password=PASSWORD)"_s.arg(path);
    return credentials;
}

} // namespace

std::variant<FmsadminCredentials, QString> CredentialsFile::read(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    // Non-blocking, so a named pipe in its place cannot hold the check; fstat of the open file,
    // so what is checked is what is read.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return u"Cannot open credentials file %1: %2"_s.arg(path, systemError(errno));
    // Declared right after the open succeeds, so every return below closes the descriptor.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return u"Cannot read credentials file %1: %2"_s.arg(path, systemError(errno));
    if (!S_ISREG(info.st_mode))
        return u"Credentials file %1 is not a regular file"_s.arg(path);
    if (info.st_uid != ::geteuid())
        return u"Credentials file %1 is owned by uid %2, not by the user running the check (uid %3)"_s.arg(
            path, QString::number(info.st_uid), QString::number(::geteuid()));
    // Any group or other bit refuses the file, execute included: 0710 leaves 0010.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return u"Credentials file %1 has mode %2: it must not be readable or writable by group or others "
               "(chmod 600 %1)"_s.arg(path, modeText(info.st_mode));
    if (info.st_size > maximumSize)
        return u"Credentials file %1 is too large"_s.arg(path);

    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return u"Cannot read credentials file %1: %2"_s.arg(path, systemError(errno));
        if (got == 0)
            break;
        bytes.append(buffer, got);
        // Checked again while reading, because the file can grow after fstat gave its size.
        if (bytes.size() > maximumSize)
            return u"Credentials file %1 is too large"_s.arg(path);
    }
    // Stateless makes a sequence cut off at the end of the file an error instead of input held
    // back for a next call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return u"Credentials file %1 is not UTF-8 text"_s.arg(path);
    return parse(path, text);
}
