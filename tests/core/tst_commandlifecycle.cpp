// How long tools may run: cancelling a stuck command, listings that give no answer, one process
// listing at a time, and a process check that hangs. Stand-in tools that hang are real children.

#include "ControllerTestCase.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto password = "Sup3r S3cret";

// Takes CAP_KILL out of (or back into) this thread's effective set. Without it even root may not
// signal another user's process, which is what a command elevated by pkexec is.
bool setKillCapability(bool effective)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface fills two elements of 32 capabilities each, so a single one would
    // be overrun. CAP_KILL is number 5 and therefore sits in data[0].
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    if (effective)
        data[0].effective |= 1U << CAP_KILL;
    else
        data[0].effective &= ~(1U << CAP_KILL);
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Gives the real user ID of a process, or -1 when its status cannot be read, as with an empty pid
// or a process that is gone. Callers can thus poll before the pid is known.
int uidOf(const QString& pid)
{
    QFile status(u"/proc/"_s + pid + u"/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("Uid:"))
            return line.mid(4).simplified().split(' ').value(0).toInt();
    }
    return -1;
}

// A file that does not exist yet reads as empty, which suits a caller that polls for it.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ps script appends one line per start, so the number of line feeds is the number of starts;
// no file yet means 0.
int lineCount(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

} // namespace

// Tests that need another ps or pgrep build their own ServerController from a changed copy of the
// platform. That local object hides the inherited controller() for the rest of the test.
class TestCommandLifecycle : public ControllerTestCase {
    Q_OBJECT

public:
    TestCommandLifecycle()
        : ControllerTestCase(u"VantorelLifecycleTests"_s)
    {
    }

private:
    // The shortened listing time-out of these tests, scaled like every other wait.
    static int listingTimeoutMs() { return TestSupport::scaledTimeout(1500); }
    // Builds the expected text from the limit in force, so it stays right when the waits are
    // scaled.
    static QString noAnswer()
    {
        return ProcessRunner::noAnswerText(std::chrono::milliseconds(listingTimeoutMs()));
    }

    // With a user name set, the logged command gains "-u admin"; tests that skip this step expect
    // the line without it.
    void signIn()
    {
        controller().setUsername(u"admin"_s);
        controller().setPassword(QString::fromLatin1(password));
        controller().savePasswordNow(); // typing done, as when the field is left
    }
    void runServer()
    {
        const PlatformTools platform = tools().platform();
        tools().startProcess(platform.helperProcessName);
        tools().startProcess(platform.databaseProcessName);
    }

private Q_SLOTS:
    // The variable is set before the shared set-up, and the comparison proves that the controller
    // uses it. A failure here makes Qt Test skip the tests, which would otherwise wait for the
    // wrong limit.
    void initTestCase()
    {
        qputenv("VANTOREL_LISTING_TIMEOUT_MS", QByteArray::number(listingTimeoutMs()));
        ControllerTestCase::initTestCase();
        QCOMPARE(ServerController::listingTimeout(), std::chrono::milliseconds(listingTimeoutMs()));
    }

    void cancelsAStuckCommand_data()
    {
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("echo");
        QTest::newRow("Database Server") << false << u"$ fmsadmin STOP SERVER -y -u admin"_s;
        QTest::newRow("service") << true << u"$ systemctl stop fmshelper"_s;
    }
    void cancelsAStuckCommand()
    {
        QFETCH(bool, service);
        QFETCH(QString, echo);
        signIn();
        // Both routes get the stuck reply, since the row decides whether fmsadmin or the elevated
        // tool is called.
        tools().setReply(u"STOP_SERVER"_s, u"late"_s, 0, 600);
        tools().setElevatedReply(u"late"_s, 0, 600);
        if (service)
            controller().stopService();
        else
            controller().stop();
        QVERIFY(controller().isBusy());
        QVERIFY(controller().busySince().isValid());
        // Waits until the tool has recorded its call, so that the cancellation meets a running
        // child and not one still being started.
        QTRY_COMPARE_WITH_TIMEOUT((service ? tools().elevatedCalls() : tools().fmsadminCalls()).size(), 1,
                                  timeout());

        controller().cancelCommand();
        // Checked without returning to the event loop: the cancellation has taken full effect when
        // the call returns.
        QVERIFY(!controller().isBusy());
        QVERIFY(!controller().busySince().isValid());
        const QString log = controller().log();
        QVERIFY2(log.startsWith(echo + u"\n\nCancelled after "_s), qPrintable(log));
        // Either form may come up, as the number of seconds depends on how long the run took.
        QVERIFY2(log.endsWith(u" seconds.\n\n(ended by signal 9)"_s) ||
                     log.endsWith(u" second.\n\n(ended by signal 9)"_s),
                 qPrintable(log));
        QVERIFY(!log.contains(QString::fromLatin1(password)));
        QCOMPARE(controller().logStatus(), LogStatus::neutral);
        QVERIFY(controller().lastChecked().isValid()); // the status was checked again

        // The ended command's result is not applied over the cancellation, and the next command runs.
        QTest::qWait(timeout(500));
        QCOMPARE(controller().log(), log);
        tools().setReply(u"STOP_SERVER"_s, {}, 0);
        tools().setElevatedReply({}, 0);
        if (service)
            controller().stopService();
        else
            controller().stop();
        QTRY_VERIFY_WITH_TIMEOUT(!controller().isBusy(), timeout());
        QCOMPARE(controller().logStatus(), LogStatus::success);
    }

    void saysWhenACommandCannotBeCancelled()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to run the stand-in as another user, as pkexec does");
        const QString pidFile = tools().dir() + u"/elevated.pid"_s;
        // exec keeps the process ID, so the number the shell writes is still right after setpriv
        // has changed the user and sleep has taken over.
        TestSupport::writeScript(
            tools().dir(), u"elevated"_s,
            u"echo $$ > '%1'\nexec setpriv --reuid=65534 --regid=65534 --clear-groups sleep 600\n"_s.arg(
                pidFile));
        controller().stopService();
        QString pid;
        // The comma expression reads the file afresh on each poll. Waiting for user 65534 matters:
        // before the switch the process still belongs to root, and it could be signalled even
        // without CAP_KILL.
        QTRY_VERIFY_WITH_TIMEOUT(
            (pid = QString::fromLatin1(readFile(pidFile).trimmed()), uidOf(pid) == 65534), timeout());

        QVERIFY(setKillCapability(false));
        controller().cancelCommand();
        // Restored ahead of the checks, because a failing one leaves the slot and the thread would
        // go on without the capability.
        QVERIFY(setKillCapability(true));
        QVERIFY(controller().isBusy());
        QCOMPARE(controller().log(),
                 u"Running: systemctl stop fmshelper ...\nIt runs as administrator and cannot be "
                 "cancelled from here. Still waiting for it to finish.\n"_s);
        QCOMPARE(controller().logStatus(), LogStatus::neutral);

        controller().cancelCommand();
        QVERIFY(!controller().isBusy());
        // The /proc entry outlives the kill until the parent has collected the child, so this also
        // shows that no zombie remains.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(u"/proc/"_s + pid), timeout(10000));
    }

    void listingsSayWhyTheyHaveNoFigure_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("goodOutput");
        QTest::addColumn<double>("delay");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        const QString clients = QString::fromUtf8(TestSupport::testData(u"clients/list-clients.txt"_s));
        const QString files = QString::fromUtf8(TestSupport::testData(u"clients/list-files.txt"_s));
        QTest::newRow("clients, no answer")
            << u"LIST_CLIENTS"_s << clients << 600.0 << 0 << QString() << noAnswer();
        // The blank line before and the extra line after show that the reason is the error line
        // alone.
        QTest::newRow("clients, an error")
            << u"LIST_CLIENTS"_s << clients << 0.0 << 6 << u"\nError: 10502 (Host unreachable)\nmore\n"_s
            << u"Error: 10502 (Host unreachable)"_s;
        // With nothing printed, the exit code has to serve as the reason.
        QTest::newRow("clients, silent failure")
            << u"LIST_CLIENTS"_s << clients << 0.0 << 3 << QString() << u"exit code 3"_s;
        QTest::newRow("files, no answer")
            << u"LIST_FILES"_s << files << 600.0 << 0 << QString() << noAnswer();
        QTest::newRow("files, an error")
            << u"LIST_FILES"_s << files << 0.0 << 212 << u"Error: 212 (Invalid user name or password)\n"_s
            << u"Error: 212 (Invalid user name or password)"_s;
    }
    // Takes one listing through failure, recovery and a server stop. The two lambdas pick the
    // client or the database side, so the same steps serve both.
    void listingsSayWhyTheyHaveNoFigure()
    {
        QFETCH(QString, key);
        QFETCH(QString, goodOutput);
        QFETCH(double, delay);
        QFETCH(int, code);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const bool clients = key == u"LIST_CLIENTS"_s;
        const auto figure = [&] {
            return clients ? controller().clientCount() : controller().databaseCount();
        };
        const auto reason = [&] {
            return clients ? controller().clientCountError() : controller().databaseCountError();
        };
        signIn();
        runServer();
        tools().setReply(key, output, code, delay);

        controller().refreshStatus();
        QCOMPARE(controller().status(), ServerStatus::running);
        QTRY_COMPARE_WITH_TIMEOUT(reason(), std::optional(error), timeout(10000));
        // No value rather than 0, which would claim that nobody is connected or no file is open.
        QCOMPARE(figure(), std::nullopt);
        QVERIFY(!(clients ? controller().isFetchingClientCount() : controller().isFetchingDatabaseCount()));

        // The reason stays through the next attempts, until a listing succeeds.
        tools().setReply(key, goodOutput, 0);
        controller().refreshStatus();
        // The new listing has been asked for but has not answered yet, so the old reason must
        // still stand.
        QCOMPARE(reason(), std::optional(error));
        QTRY_VERIFY_WITH_TIMEOUT(figure().has_value(), timeout());
        QCOMPARE(reason(), std::nullopt);

        // A server that stops clears both.
        tools().setReply(key, output, code, delay);
        controller().refreshStatus();
        QTRY_VERIFY_WITH_TIMEOUT(reason().has_value(), timeout(10000));
        tools().stopAllProcesses();
        controller().refreshStatus();
        QCOMPARE(reason(), std::nullopt);
    }

    void commandsThatChangeTheServerNeverTimeOut()
    {
        // The reply comes one second after the listing limit: with 1500 ms it takes 2.5 s, so a
        // limit wrongly applied to this command would cut it off.
        tools().setReply(u"STOP_SERVER"_s, u"stopped at last"_s, 0, listingTimeoutMs() / 1000.0 + 1.0);
        controller().stop();
        QTRY_VERIFY_WITH_TIMEOUT(!controller().isBusy(), timeout(10000));
        QCOMPARE(controller().log(), u"$ fmsadmin STOP SERVER -y\n\nstopped at last\n\n(exit code 0)"_s);
    }

    void startsOneProcessListingAtATime()
    {
        const QString started = tools().dir() + u"/ps-started"_s;
        PlatformTools platform = tools().platform();
        platform.ps = TestSupport::writeScript(tools().dir(), u"ps"_s,
                                               u"echo >> '%1'\nexec sleep 600\n"_s.arg(started));
        ServerController controller(platform);
        for (int i = 0; i < 5; ++i) {
            controller.refreshStatus();
            QTest::qWait(20);
        }
        QTRY_COMPARE_WITH_TIMEOUT(lineCount(started), 1, timeout());
        // Leaves time for a surplus listing to start, which the wait for the first line alone
        // would miss.
        QTest::qWait(timeout(300));
        QCOMPARE(lineCount(started), 1);
        QVERIFY(controller.isListingProcesses());
        // Once it is ended, the listing asked for meanwhile runs: one more, not four.
        QTRY_COMPARE_WITH_TIMEOUT(lineCount(started), 2, listingTimeoutMs() + timeout());
        QTest::qWait(timeout(300));
        QCOMPARE(lineCount(started), 2);
        // No listing has finished, so the names are unknown, which is not the same as an empty
        // list.
        QCOMPARE(controller.runningProcessNames(), std::nullopt);
    }

    void aProcessCheckThatHangsKeepsTheStatus()
    {
        runServer();
        const QString hang = tools().dir() + u"/hang"_s;
        PlatformTools platform = tools().platform();
        // The script hangs while the marker file exists and otherwise hands its arguments to the
        // real pgrep, so the test can switch the behaviour under a controller that already runs.
        platform.pgrep = TestSupport::writeScript(
            tools().dir(), u"pgrep"_s,
            u"[ -e '%1' ] && exec sleep 600\nexec /usr/bin/pgrep \"$@\"\n"_s.arg(hang));
        ServerController controller(platform);
        controller.refreshStatus();
        QCOMPARE(controller.status(), ServerStatus::running);
        const QDateTime checked = controller.lastChecked();

        // Opening for writing creates the marker; the temporary object closes it at once.
        QVERIFY(QFile(hang).open(QIODevice::WriteOnly));
        QElapsedTimer clock;
        clock.start();
        controller.refreshStatus();
        // refreshStatus waits for pgrep itself, so the time around the call shows both that the
        // check is ended and, below, that it is not ended too early.
        QVERIFY2(clock.elapsed() < timeout(8000), qPrintable(QString::number(clock.elapsed())));
        QVERIFY(clock.elapsed() >= 1500); // it was given its time
        QCOMPARE(controller.status(), ServerStatus::running);
        // A check without an answer does not count as one, so the time shown stays that of the
        // last real result.
        QCOMPARE(controller.lastChecked(), checked);

        QFile::remove(hang);
        tools().stopAllProcesses();
        controller.refreshStatus();
        QCOMPARE(controller.status(), ServerStatus::serviceOffline);
        QVERIFY(controller.lastChecked() > checked);
    }

    // The shell kills itself after printing, so there is a signal to report and no exit code.
    // Unlike a cancellation, which leaves the log neutral, this end counts as an error.
    void tellsACommandEndedBySignal()
    {
        signIn();
        TestSupport::writeScript(tools().dir(), u"fmsadmin"_s, u"echo going; kill -9 $$\n"_s);
        controller().restart();
        QTRY_VERIFY_WITH_TIMEOUT(!controller().isBusy(), timeout());
        QCOMPARE(controller().log(),
                 u"$ fmsadmin RESTART SERVER -y -u admin\n\ngoing\n\n\n(ended by signal 9)"_s);
        QCOMPARE(controller().logStatus(), LogStatus::error);
    }
};

QTEST_GUILESS_MAIN(TestCommandLifecycle)
#include "tst_commandlifecycle.moc"
