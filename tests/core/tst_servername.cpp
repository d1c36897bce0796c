// The machine's name for the status section: scutil's answer where there is one, else the
// network host name.

#include "ServerName.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks how the machine's name is read, by running shell scripts in place of scutil. The first
// tests pass ServerName::runScutil a script and expect a name, an empty string or nullopt. The
// last one checks that ServerName::compute turns a failure or a blank answer into the network host
// name. The scripts share one temporary directory, and each row writes its scutil over the one
// before.
class TestServerName : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void runScutil_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<std::optional<QString>>("result");
        QTest::newRow("name") << u"echo studio.example.com\n"_s << std::optional(u"studio.example.com"_s);
        QTest::newRow("white space around")
            << u"printf '  Studio Mac \\t\\n\\n'\n"_s << std::optional(u"Studio Mac"_s);
        QTest::newRow("non-ASCII") << u"printf 'Zoë’s Mac\\n'\n"_s << std::optional(u"Zoë’s Mac"_s);
        // An empty optional means the tool failed, while an optional holding an empty string means
        // it succeeded and said nothing. runScutil keeps the two apart, though compute() falls
        // back on both.
        QTest::newRow("empty output") << u"exit 0\n"_s << std::optional(QString());
        QTest::newRow("not set") << u"echo 'HostName: not set' >&2; exit 1\n"_s << std::optional<QString>();
        QTest::newRow("output but failing") << u"echo name; exit 2\n"_s << std::optional<QString>();
        // Octal 377 and 376 are bytes that valid UTF-8 cannot contain, so the whole answer is
        // dropped instead of being shown with replacement characters.
        QTest::newRow("not UTF-8") << u"printf 'bad\\377\\376name\\n'\n"_s << std::optional<QString>();
        QTest::newRow("killed") << u"kill -9 $$\n"_s << std::optional<QString>();
    }
    void runScutil()
    {
        QFETCH(QString, script);
        QFETCH(std::optional<QString>, result);
        const QString args = m_dir.filePath(u"args"_s);
        // The script first writes its arguments to a file, one per line, so that the exact call
        // can be checked as well as the answer.
        const QString path = TestSupport::writeScript(
            m_dir.path(), u"scutil"_s, u"printf '%s\\n' \"$@\" > '"_s + args + u"'\n"_s + script);
        QCOMPARE(ServerName::runScutil(path, u"HostName"_s), result);
        QFile file(args);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("--get\nHostName\n"));
    }

    void missingOrHungTool()
    {
        QCOMPARE(ServerName::runScutil(m_dir.filePath(u"absent"_s), u"HostName"_s), std::nullopt);
        QCOMPARE(ServerName::runScutil(QString(), u"HostName"_s), std::nullopt);
        // A tool that never answers is given up on; the window is not held for good.
        const QString hung = TestSupport::writeScript(m_dir.path(), u"hung"_s, u"exec sleep 60\n"_s);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(ServerName::runScutil(hung, u"HostName"_s), std::nullopt);
        // The limit lies far below the 60 seconds of sleep, so passing it means that runScutil
        // stopped waiting by itself.
        QVERIFY(timer.elapsed() < 10000);
    }

    void fallsBackToTheNetworkHostName_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("fromScutil");
        QTest::newRow("configured") << u"echo Studio\n"_s << true;
        QTest::newRow("not set") << u"exit 1\n"_s << false;
        QTest::newRow("empty") << u"printf '  \\n'\n"_s << false;
    }
    void fallsBackToTheNetworkHostName()
    {
        QFETCH(QString, script);
        QFETCH(bool, fromScutil);
        const QString path = TestSupport::writeScript(m_dir.path(), u"scutil"_s, script);
        QCOMPARE(ServerName::compute(path), fromScutil ? u"Studio"_s : QSysInfo::machineHostName());
        // No scutil on this platform.
        QCOMPARE(ServerName::compute(QString()), QSysInfo::machineHostName());
    }
};

QTEST_GUILESS_MAIN(TestServerName)
#include "tst_servername.moc"
