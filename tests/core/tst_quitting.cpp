// Quitting leaves a command that changes the server to finish on its own and ends one that only
// reads, waiting for neither. A probe program runs the command through a controller and quits as
// the program does; this process adopts what the probe leaves behind, so it sees how it ended.

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>

using namespace Qt::StringLiterals;

class TestQuitting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Orphans of the probe become children of this process instead of process 1's.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }

    void quittingWaitsForNoCommand_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("finishes");
        QTest::newRow("a confirmed stop finishes") << u"change"_s << true;
        QTest::newRow("an auto-restart read is ended") << u"read"_s << false;
    }
    void quittingWaitsForNoCommand()
    {
        QFETCH(QString, kind);
        QFETCH(bool, finishes);
        QTemporaryDir dir;
        QTemporaryDir settings;
        // It writes after the probe has gone, into a pipe nobody reads any more.
        const QString fmsadmin = TestSupport::writeScript(dir.path(), u"fmsadmin"_s, uR"(d=$(dirname "$0")
echo $$ > "$d/started.tmp" && mv "$d/started.tmp" "$d/started"
sleep 2
echo finished
echo finished too >&2
touch "$d/marker"
)"_s);
        const QString marker = dir.filePath(u"marker"_s);

        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QCoreApplication::applicationDirPath() + u"/quitprobe"_s,
                    {kind, fmsadmin, settings.path()});
        QVERIFY(probe.waitForFinished(TestSupport::scaledTimeout(10000)));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY2(!QFile::exists(marker), "quitting waited for the command");

        QFile startedFile(dir.filePath(u"started"_s));
        QVERIFY(startedFile.open(QIODevice::ReadOnly));
        const pid_t pid = startedFile.readAll().trimmed().toInt();
        QVERIFY(pid > 0);
        int status = 0;
        pid_t reaped = 0;
        QVERIFY(QTest::qWaitFor([&] { return (reaped = ::waitpid(pid, &status, WNOHANG)) != 0; },
                                TestSupport::scaledTimeout(10000)));
        if (finishes) {
            QCOMPARE(reaped, pid);
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));
            QVERIFY(QFile::exists(marker));
        } else {
            // Ended at once; whoever reaped it, it never got to its end.
            if (reaped == pid)
                QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            QTest::qWait(TestSupport::scaledTimeout(2500));
            QVERIFY(!QFile::exists(marker));
        }
        QVERIFY(!QFile::exists(u"/proc/"_s + QString::number(pid)));
    }

    // The background reads finish while the libraries they use are still there: a certificate read
    // that is loading them, or in its handshake, when the program quits must not outlive them.
    void quittingDuringACertificateReadEndsCleanly_data()
    {
        QTest::addColumn<int>("delayMs");
        for (const int delay : {0, 5, 10, 20, 40, 80})
            QTest::addRow("%d ms after the read began", delay) << delay;
    }
    void quittingDuringACertificateReadEndsCleanly()
    {
        QFETCH(int, delayMs);
        QTemporaryDir settings;
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedChannels);
        probe.start(QCoreApplication::applicationDirPath() + u"/quitprobe"_s,
                    {u"certificate"_s, QString::number(delayMs), settings.path()});
        QVERIFY(probe.waitForFinished(TestSupport::scaledTimeout(10000)));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestQuitting)
#include "tst_quitting.moc"
