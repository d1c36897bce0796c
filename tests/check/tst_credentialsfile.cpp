// The credentials file: refused as ssh and libpq refuse such files, and read exactly otherwise.

#include "CredentialsFile.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// The space and the "=" inside test that a value is kept whole, and refuses() searches each
// refusal for this text.
const QString secret = u"s3cr=t pass"_s;
} // namespace

class CredentialsFileTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests: write() reuses the name "credentials", "pipe" is created once, and
    // "missing" must never be created.
    QTemporaryDir m_dir;

    // Returns the path, or an empty string if the file can't be opened or is written short.
    QString write(const QByteArray& content, mode_t mode)
    {
        const QString path = m_dir.filePath(u"credentials"_s);
        // A new file each time, so no mode or owner carries over from an earlier row.
        QFile::remove(path);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        // Closing flushes the buffered bytes before the file is read back. The chmod that follows
        // is not masked by the umask, so the write bits of 0620 and 0602 really arrive.
        file.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }

private Q_SLOTS:
    void readsAccount_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");

        QTest::newRow("plain") << QByteArray("user=admin\npassword=" + secret.toUtf8() + "\n") << u"admin"_s
                               << secret;
        // Only the first "=" of a line separates: the user is "Jane Doe=Admin", and the password
        // keeps its leading and trailing space.
        QTest::newRow("spaces and = kept as they are")
            << QByteArray("user=Jane Doe=Admin\npassword= a=b = c \n") << u"Jane Doe=Admin"_s
            << u" a=b = c "_s;
        // Spaces before a key are dropped, and so is a carriage return at the end, even on the
        // last line where no line feed follows.
        QTest::newRow("comments, blank lines, CRLF, no final line feed")
            << QByteArray("# monitoring account\r\n\r\n  user=ops\r\npassword=pw\r") << u"ops"_s << u"pw"_s;
        QTest::newRow("UTF-8") << QByteArray("user=Jürgen\npassword=päss\n") << u"Jürgen"_s << u"päss"_s;
    }

    void readsAccount()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, user);
        QFETCH(QString, password);
        const auto read = CredentialsFile::read(write(content, 0600));
        // QFAIL leaves the slot, so std::get below is reached only when no refusal is held.
        if (const auto* refusal = std::get_if<QString>(&read))
            QFAIL(qPrintable(*refusal));
        const FmsadminCredentials& credentials = std::get<FmsadminCredentials>(read);
        QCOMPARE(credentials.username, user);
        QCOMPARE(credentials.password, password);
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("content");
        // An int column because the octal literals in the rows are ints; refuses() casts to
        // mode_t.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("reason");

        const QByteArray good = "user=admin\npassword=" + secret.toUtf8() + "\n";
        // The content is valid in the four mode rows, so only the mode can be the cause. 0640,
        // 0620 and 0602 each add a single bit to 0600.
        QTest::newRow("0644") << good << 0644 << u"has mode 0644"_s;
        QTest::newRow("0640") << good << 0640 << u"has mode 0640"_s;
        QTest::newRow("0620") << good << 0620 << u"has mode 0620"_s;
        QTest::newRow("0602") << good << 0602 << u"has mode 0602"_s;
        // An empty value and a missing line must give the same reason.
        QTest::newRow("empty password") << QByteArray("user=admin\npassword=\n") << 0600 << u"no password"_s;
        QTest::newRow("no password line") << QByteArray("user=admin\n") << 0600 << u"no password"_s;
        QTest::newRow("no user") << QByteArray("password=" + secret.toUtf8()) << 0600 << u"no user"_s;
        QTest::newRow("line without =")
            << QByteArray("user=admin\nwithout-equals-sign\n") << 0600 << u"line 2: expected"_s;
        QTest::newRow("unknown key") << QByteArray("user=admin\npasswd=" + secret.toUtf8() + "\n") << 0600
                                     << u"line 2: unknown key"_s;
        QTest::newRow("given twice") << QByteArray(good + "password=" + secret.toUtf8() + "\n") << 0600
                                     << u"line 3: password is given twice"_s;
        // The bytes 0xff and 0xfe occur nowhere in valid UTF-8.
        QTest::newRow("not UTF-8") << QByteArray("user=admin\npassword=\xff\xfe\n") << 0600 << u"not UTF-8"_s;
    }

    void refuses()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(QString, reason);
        const QString path = write(content, mode_t(mode));
        const auto read = CredentialsFile::read(path);
        const auto* refusal = std::get_if<QString>(&read);
        // Leaves the slot on null, before the pointer is used below.
        QVERIFY(refusal);
        QVERIFY2(refusal->contains(reason), qPrintable(*refusal));
        QVERIFY(refusal->contains(path));
        // A refusal may be shown or logged, so it must name the file but not quote the password.
        QVERIFY2(!refusal->contains(secret), qPrintable(*refusal));
    }

    void refusesMissingFolderAndPipe()
    {
        const QString missing = m_dir.filePath(u"missing"_s);
        // std::get throws if the read succeeded, so an accepted path fails the test too.
        QVERIFY(std::get<QString>(CredentialsFile::read(missing)).contains(u"No such file"_s));
        QVERIFY(std::get<QString>(CredentialsFile::read(m_dir.path())).contains(u"not a regular file"_s));
        // A named pipe with no writer would hold a reader that blocks: refused at once instead.
        const QString pipe = m_dir.filePath(u"pipe"_s);
        // Mode 0600 leaves the file type as the only ground for refusal.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(std::get<QString>(CredentialsFile::read(pipe)).contains(u"not a regular file"_s));
    }

    void refusesFileOfAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("Giving a file to another user needs root");
        // The result points to static storage that a later lookup may overwrite, so it is used up
        // before CredentialsFile::read runs.
        const passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        const QString path = write("user=admin\npassword=" + secret.toUtf8() + "\n", 0600);
        // The mode stays 0600 and root can still open the file, which leaves the owner as the only
        // ground for refusal.
        QCOMPARE(::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        const QString refusal = std::get<QString>(CredentialsFile::read(path));
        QVERIFY2(refusal.contains(u"not by the user running the check"_s), qPrintable(refusal));
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(CredentialsFileTest)

#include "tst_credentialsfile.moc"
