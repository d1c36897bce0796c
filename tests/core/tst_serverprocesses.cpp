// The component processes: the catalogue, which run, their commands and auto-restart options,
// against a stand-in fmsadmin and stand-in processes seen by the real ps.

#include "ControllerTestCase.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Looks an entry up by its id and returns a copy. An unknown id aborts the whole test program
// through qFatal, which does not return, so a mistyped id cannot pass as an empty process.
ServerProcess process(const QString& id)
{
    for (const ServerProcess& p : managedProcesses()) {
        if (p.id == id)
            return p;
    }
    qFatal("no process %s", qPrintable(id));
}
} // namespace

// Drives a ServerController through the component processes, with tools() supplying scripted
// replies and recording each fmsadmin call. A typical test sets the reply, issues a command,
// checks the busy state at once, waits until idle and then compares the recorded calls, the
// message and the log. Replies are keyed by the leading arguments joined with underscores, so they
// must be set before the command that uses them. Process states come from a separate listing that
// arrives later, which is why those tests wait for a signal or a value.
class TestServerProcesses : public ControllerTestCase {
    Q_OBJECT

public:
    TestServerProcesses()
        : ControllerTestCase(u"VantorelProcessTests"_s)
    {
    }

private:
    // On a timeout the macro records the failure and returns from this helper only, so the calling
    // test still goes on to its later checks.
    void waitUntilIdle() { QTRY_COMPARE_WITH_TIMEOUT(controller().busyProcessID(), std::nullopt, timeout()); }

private Q_SLOTS:
    void catalogueIsFixed()
    {
        QStringList ids;
        QStringList autoRestart;
        QStringList undeterminable;
        for (const ServerProcess& p : managedProcesses()) {
            ids << p.id;
            if (p.supportsAutoRestart)
                autoRestart << p.id;
            // An entry without process names cannot be matched against a listing, so isRunning()
            // has no answer for it. FMSE is one of these and is used for that case in the next
            // test.
            if (p.processNames.isEmpty())
                undeterminable << p.id;
        }
        // The ids were gathered in catalogue order, so this fixes the order as well as the
        // contents.
        QCOMPARE(ids, (QStringList{u"ADMINSERVER"_s, u"HTTPSERVER"_s, u"FMSE"_s, u"FMSIB"_s, u"XDBC"_s,
                                   u"WPE"_s, u"FMDAPI"_s, u"ODATA"_s}));
        QCOMPARE(autoRestart, (QStringList{u"ADMINSERVER"_s, u"FMSE"_s}));
        QCOMPARE(undeterminable, (QStringList{u"FMSE"_s, u"XDBC"_s, u"FMDAPI"_s}));
        QCOMPARE(PendingProcessAction({process(u"ADMINSERVER"_s), u"STOP"_s}).identity(),
                 u"STOP-ADMINSERVER"_s);
    }

    void tellsWhichProcessesRun()
    {
        for (const ServerProcess& p : managedProcesses())
            QCOMPARE(controller().isRunning(p), std::nullopt); // no listing yet

        tools().startProcess(u"fmsased"_s);
        controller().refreshStatus();
        // refreshStatus() returns before the process listing is there, so the first answer has to
        // be waited for.
        QTRY_VERIFY_WITH_TIMEOUT(controller().runningProcessNames().has_value(), timeout());
        QCOMPARE(controller().isRunning(process(u"ADMINSERVER"_s)), std::optional<bool>(true));
        QCOMPARE(controller().isRunning(process(u"WPE"_s)), std::optional<bool>(false));
        // Still nullopt with a listing at hand: FMSE has no process names, and "cannot tell" must
        // not turn into "not running".
        QCOMPARE(controller().isRunning(process(u"FMSE"_s)), std::nullopt);

        tools().stopProcess(u"fmsased"_s);
        // Created after the first listing has arrived, so a count of 1 can only come from a later
        // one. Without this wait the check below could still read the old listing, in which
        // fmsased runs.
        QSignalSpy listed(&controller(), &ServerController::runningProcessNamesChanged);
        controller().refreshStatus();
        QTRY_COMPARE_WITH_TIMEOUT(listed.count(), 1, timeout());
        QCOMPARE(controller().isRunning(process(u"ADMINSERVER"_s)), std::optional<bool>(false));

        // A failed listing keeps the last known states.
        PlatformTools broken = tools().platform();
        // The script prints a plausible name before it fails, so a controller that looked at the
        // output and not at the exit code would be caught.
        broken.ps = TestSupport::writeScript(tools().dir(), u"ps"_s, u"echo fmsased; exit 1"_s);
        ServerController other(broken);
        other.refreshStatus();
        // A failed listing changes nothing that could be waited for, so the test gives it a fixed
        // time and then checks that there is still no listing.
        QTest::qWait(timeout(500));
        QCOMPARE(other.runningProcessNames(), std::nullopt);
    }

    void runsProcessCommands_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("isError");
        QTest::newRow("start with credentials")
            << u"START"_s << u"FMSE"_s << u"admin"_s << u"Started.\n"_s << 0
            << QStringList{u"START"_s, u"FMSE"_s, u"-y"_s, u"-u"_s, u"admin"_s}
            << u"Start Script Engine: done."_s << false;
        QTest::newRow("restart") << u"RESTART"_s << u"WPE"_s << QString() << QString() << 0
                                 << QStringList{u"RESTART"_s, u"WPE"_s, u"-y"_s}
                                 << u"Restart Web Publishing: done."_s << false;
        // Exit code 3 would count as a failure, but error 10006 says that the process already
        // runs, which is what START was to achieve. The message is therefore no error, while the
        // log status still follows the exit code and is an error.
        QTest::newRow("already running")
            << u"START"_s << u"ODATA"_s << QString() << u"Error: 10006 (Service already running)\n"_s << 3
            << QStringList{u"START"_s, u"ODATA"_s, u"-y"_s} << u"OData: already running."_s << false;
        // The two blank lines are skipped and "more" is dropped, so the message carries just the
        // line that gives the reason.
        QTest::newRow("failure, first non-empty line")
            << u"STOP"_s << u"ADMINSERVER"_s << QString() << u"\n\nError: 10502 (Host unreachable)\nmore\n"_s
            << 1 << QStringList{u"STOP"_s, u"ADMINSERVER"_s, u"-y"_s}
            << u"Stop Admin Server failed: Error: 10502 (Host unreachable)"_s << true;
        // The number 10006 has a meaning only together with a non-zero exit code. Here the code is
        // 0, so the ordinary success message appears.
        QTest::newRow("success mentioning 10006")
            << u"STOP"_s << u"FMSIB"_s << QString() << u"code 10006 seen\n"_s << 0
            << QStringList{u"STOP"_s, u"FMSIB"_s, u"-y"_s} << u"Stop Progressive Backup: done."_s << false;
    }
    void runsProcessCommands()
    {
        QFETCH(QString, verb);
        QFETCH(QString, id);
        QFETCH(QString, username);
        QFETCH(QString, output);
        QFETCH(int, code);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QFETCH(bool, isError);
        controller().setUsername(username);
        // The key for START and FMSE is "START_FMSE". The delay of 0.2 keeps the command running
        // long enough for the busy checks and the refused calls below.
        tools().setReply(verb + u'_' + id, output, code, 0.2);

        controller().runProcessCommand(verb, process(id));
        // The busy id is set before runProcessCommand() returns. This is what shuts out a second
        // command issued straight after the first.
        QCOMPARE(controller().busyProcessID(), std::optional<QString>(id));
        QCOMPARE(controller().processMessage(), std::nullopt);
        controller().runProcessCommand(u"START"_s, process(u"HTTPSERVER"_s)); // one at a time
        controller().setAutoRestart(process(u"FMSE"_s), true);
        waitUntilIdle();

        // Comparing the whole list also proves that the HTTPSERVER start and the auto-restart
        // change made while busy never reached fmsadmin.
        QCOMPARE(tools().fmsadminCalls(), QList<QStringList>{arguments});
        QCOMPARE(controller().processMessage(), std::optional<QString>(message));
        QCOMPARE(controller().processMessageIsError(), isError);
        const QString shown = output.isEmpty() ? u"(no output)"_s : output;
        // The logged command holds only the verb and the id, without -y or the user name. For the
        // first row the log reads "$ fmsadmin START FMSE", a blank line, "Started.", two blank
        // lines and "(exit code 0)"; the second blank line comes from the newline that ends the
        // output.
        QCOMPARE(controller().log(), u"$ fmsadmin "_s + verb + u' ' + id + u"\n\n"_s + shown +
                                         u"\n\n(exit code "_s + QString::number(code) + u')');
        QCOMPARE(controller().logStatus(), code == 0 ? LogStatus::success : LogStatus::error);
    }

    void listsAgainThreeSecondsAfterACommand()
    {
        QSignalSpy listed(&controller(), &ServerController::runningProcessNamesChanged);
        controller().runProcessCommand(u"START"_s, process(u"WPE"_s));
        waitUntilIdle();
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(listed.count(), 1, timeout()); // the status refresh's listing
        QTRY_COMPARE_WITH_TIMEOUT(listed.count(), 2, timeout(6000));
        // The clock starts only after the controller was seen to be idle, slightly later than the
        // command's real end. The bound is 2900 and not 3000 to allow for that.
        QVERIFY(clock.elapsed() >= 2900);
    }

    void reportsAMissingTool()
    {
        controller().setFmsadminPath(tools().dir() + u"/gone"_s);
        const QString log = controller().log();
        controller().runProcessCommand(u"START"_s, process(u"WPE"_s));
        QCOMPARE(controller().processMessage(),
                 std::optional<QString>(u"fmsadmin not found at "_s + tools().dir() +
                                        u"/gone. Set the correct path in Settings."_s));
        QVERIFY(controller().processMessageIsError());
        QCOMPARE(controller().busyProcessID(), std::nullopt);
        // A missing tool is reported in the process message alone. The log keeps its earlier text,
        // because nothing was run.
        QCOMPARE(controller().log(), log);

        // Auto-restart reads and changes say nothing.
        controller().setAutoRestart(process(u"FMSE"_s), true);
        controller().refreshAutoRestartSettings();
        QCOMPARE(controller().busyProcessID(), std::nullopt);
        QVERIFY(tools().fmsadminCalls().isEmpty());
    }

    void readsAutoRestartOptions()
    {
        // With the helper alone running the status is "stopped", which is enough for the options
        // to be read. With no process at all the read would be skipped, as the next test shows.
        tools().startProcess(tools().platform().helperProcessName); // service up, server stopped
        controller().refreshStatus();
        // The two replies differ in wording and case, "Enabled." and "OFF", and both have to be
        // understood as a setting.
        tools().setReply(u"AUTORESTART_ADMINSERVER_-y"_s, u"ADMINSERVER auto restart: Enabled.\n"_s);
        tools().setReply(u"AUTORESTART_FMSE_-y"_s, u"FMSE: OFF\n"_s);
        controller().refreshAutoRestartSettings();
        const QMap<QString, bool> both{{u"ADMINSERVER"_s, true}, {u"FMSE"_s, false}};
        QTRY_COMPARE_WITH_TIMEOUT(controller().autoRestartSettings(), both, timeout());
        QCOMPARE(controller().processMessage(), std::nullopt);

        // A failed read keeps the earlier entry and says why.
        tools().setReply(u"AUTORESTART_ADMINSERVER_-y"_s, u"auto restart is on\n"_s);
        tools().setReply(u"AUTORESTART_FMSE_-y"_s, u"\nError: 10007 (Requested object does not exist)\n"_s,
                         2);
        // The signal marks the end of the read even though the map comes out the same: ADMINSERVER
        // is on again and FMSE keeps its earlier false. It is the only thing here to wait for.
        QSignalSpy read(&controller(), &ServerController::autoRestartSettingsChanged);
        controller().refreshAutoRestartSettings();
        QTRY_COMPARE_WITH_TIMEOUT(read.count(), 1, timeout());
        QCOMPARE(controller().autoRestartSettings(), both);
        QCOMPARE(
            controller().processMessage(),
            std::optional<QString>(
                u"Could not read auto-restart setting: Error: 10007 (Requested object does not exist)"_s));
        QVERIFY(controller().processMessageIsError());
    }

    void readsNothingWhileTheServiceIsOffline()
    {
        controller().refreshStatus();
        QCOMPARE(controller().status(), ServerStatus::serviceOffline);
        controller().refreshAutoRestartSettings();
        // Nothing is expected to happen, so there is no signal to wait for. The pause gives a
        // wrongly started read time to show up among the calls.
        QTest::qWait(timeout(300));
        QVERIFY(tools().fmsadminCalls().isEmpty());
    }

    void changesAutoRestartAndReadsItBack_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("changeOutput");
        QTest::addColumn<int>("changeCode");
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<int>("readCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<std::optional<bool>>("stored");
        QTest::newRow("off, confirmed")
            << u"ADMINSERVER"_s << false << u"Done\n"_s << 0 << u"off\n"_s << 0
            << u"Auto-restart for Admin Server: off."_s << false << std::optional<bool>(false);
        // The change itself succeeded, so the message says so, but no state is stored: the
        // requested value is not taken as the real one when reading it back fails.
        QTest::newRow("on, read-back fails")
            << u"ADMINSERVER"_s << true << u"Done\n"_s << 0 << u"oops\n"_s << 1
            << u"Auto-restart for Admin Server: on."_s << false << std::optional<bool>();
        // The change fails with code 9, yet the option is read back and "enabled" is stored. The
        // message keeps the error of the change, and the read-back does not replace it.
        QTest::newRow("change fails, read-back still applied")
            << u"FMSE"_s << true << u"Error: 212 (Invalid user account and/or password; please try again)\n"_s
            << 9 << u"enabled\n"_s << 0
            << u"Setting auto-restart for Script Engine failed: Error: 212 (Invalid user account and/or password; please try again)"_s
            << true << std::optional<bool>(true);
    }
    void changesAutoRestartAndReadsItBack()
    {
        QFETCH(QString, id);
        QFETCH(bool, enabled);
        QFETCH(QString, changeOutput);
        QFETCH(int, changeCode);
        QFETCH(QString, readBack);
        QFETCH(int, readCode);
        QFETCH(QString, message);
        QFETCH(bool, isError);
        QFETCH(std::optional<bool>, stored);
        const QString flag = enabled ? u"ON"_s : u"OFF"_s;
        tools().setReply(u"AUTORESTART_"_s + id + u'_' + flag, changeOutput, changeCode, 0.2);
        // The change and the read-back differ in the third argument, ON or OFF against -y, so each
        // gets its own reply.
        tools().setReply(u"AUTORESTART_"_s + id + u"_-y"_s, readBack, readCode);

        QSignalSpy stamped(&controller(), &ServerController::lastCheckedChanged);
        controller().setAutoRestart(process(id), enabled);
        QCOMPARE(controller().busyProcessID(), std::optional<QString>(id));
        controller().runProcessCommand(u"STOP"_s, process(u"WPE"_s)); // one at a time
        waitUntilIdle();

        // Both calls are there once the controller is idle, in this order: the busy state covers
        // the read-back too. The STOP for WPE made in between is missing because it was refused.
        QCOMPARE(tools().fmsadminCalls(), (QList<QStringList>{{u"AUTORESTART"_s, id, flag, u"-y"_s},
                                                              {u"AUTORESTART"_s, id, u"-y"_s}}));
        QCOMPARE(controller().processMessage(), std::optional<QString>(message));
        QCOMPARE(controller().processMessageIsError(), isError);
        QCOMPARE(controller().autoRestartSettings().contains(id), stored.has_value());
        if (stored)
            QCOMPARE(controller().autoRestartSettings().value(id), *stored);
        // Only the change is logged. The read-back leaves no trace in the log, even when it fails.
        QCOMPARE(controller().log(), u"$ fmsadmin AUTORESTART "_s + id + u' ' + flag + u"\n\n"_s +
                                         changeOutput + u"\n\n(exit code "_s + QString::number(changeCode) +
                                         u')');
        QCOMPARE(controller().logStatus(), changeCode == 0 ? LogStatus::success : LogStatus::error);
        QCOMPARE(stamped.count(), 0); // no status refresh after a change
    }
};

QTEST_GUILESS_MAIN(TestServerProcesses)
#include "tst_serverprocesses.moc"
