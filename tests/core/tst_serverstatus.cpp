// The status decision, the refresh timer, and the Database Server and service commands, against
// a stand-in fmsadmin and elevated runner, with stand-in server processes found by the real pgrep.

#include "ControllerTestCase.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestServerStatus : public ControllerTestCase {
    Q_OBJECT

public:
    TestServerStatus()
        : ControllerTestCase(u"VantorelStatusTests"_s)
    {
    }

private:
    // Covers the Database Server commands and the service commands alike, since both set the one
    // busy flag. On a timeout only this helper returns, and the calling test goes on.
    void waitUntilIdle() { QTRY_VERIFY_WITH_TIMEOUT(!controller().isBusy(), timeout(10000)); }

private Q_SLOTS:
    void decidesTheStatus_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<bool>("helper");
        QTest::addColumn<bool>("toolPresent");
        QTest::addColumn<ServerStatus>("expected");
        QTest::newRow("both run") << true << true << true << ServerStatus::running;
        // The database process alone is enough for "running"; neither the helper nor fmsadmin is
        // needed.
        QTest::newRow("server without the helper") << true << false << false << ServerStatus::running;
        // Whether fmsadmin exists does not matter as long as one of the two processes is found.
        QTest::newRow("only the helper") << false << true << false << ServerStatus::stopped;
        // Only when neither process runs does fmsadmin decide. If it is present the service is
        // taken to be offline, and if it is missing nothing can be said, as in the next row.
        QTest::newRow("neither, tool present") << false << false << true << ServerStatus::serviceOffline;
        QTest::newRow("neither, tool missing") << false << false << false << ServerStatus::unknown;
    }
    void decidesTheStatus()
    {
        QFETCH(bool, server);
        QFETCH(bool, helper);
        QFETCH(bool, toolPresent);
        QFETCH(ServerStatus, expected);
        const PlatformTools platform = tools().platform();
        if (server)
            tools().startProcess(platform.databaseProcessName);
        if (helper)
            tools().startProcess(platform.helperProcessName);
        if (!toolPresent)
            controller().setFmsadminPath(tools().dir() + u"/missing"_s);

        const QDateTime before = QDateTime::currentDateTime();
        controller().refreshStatus();
        // Compared without waiting, because refreshStatus() has decided the status by the time it
        // returns. Other tests here rely on that too.
        QCOMPARE(controller().status(), expected);
        // One millisecond of slack, so that rounding between the two readings of the clock cannot
        // fail the test.
        QVERIFY(controller().lastChecked() >= before.addMSecs(-1));

        // Every refresh stamps the time, changed or not.
        QSignalSpy stamped(&controller(), &ServerController::lastCheckedChanged);
        controller().refreshStatus();
        QCOMPARE(stamped.count(), 1);
        QCOMPARE(controller().status(), expected);

        // The status follows the processes.
        tools().stopAllProcesses();
        controller().refreshStatus();
        // With all processes gone, what is left to decide is whether fmsadmin exists. A controller
        // that held on to the earlier "running" or "stopped" would fail here.
        QCOMPARE(controller().status(), toolPresent ? ServerStatus::serviceOffline : ServerStatus::unknown);
    }

    void runsDatabaseServerCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("username");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("echo");
        // Force is on in this row, yet no -f is expected: the option goes with stop and restart
        // but not with start.
        QTest::newRow("start") << u"start"_s << QString() << true
                               << QStringList{u"START"_s, u"SERVER"_s, u"-y"_s}
                               << u"fmsadmin START SERVER -y"_s;
        QTest::newRow("stop") << u"stop"_s << QString() << false
                              << QStringList{u"STOP"_s, u"SERVER"_s, u"-y"_s} << u"fmsadmin STOP SERVER -y"_s;
        // Fixes the order of the options: -y first, then the user name, then -f. The password is
        // in neither the arguments nor the echoed command.
        QTest::newRow("forced stop with credentials")
            << u"stop"_s << u"admin"_s << true
            << QStringList{u"STOP"_s, u"SERVER"_s, u"-y"_s, u"-u"_s, u"admin"_s, u"-f"_s}
            << u"fmsadmin STOP SERVER -y -u admin -f"_s;
        QTest::newRow("restart with credentials")
            << u"restart"_s << u"admin"_s << false
            << QStringList{u"RESTART"_s, u"SERVER"_s, u"-y"_s, u"-u"_s, u"admin"_s}
            << u"fmsadmin RESTART SERVER -y -u admin"_s;
        QTest::newRow("forced restart")
            << u"restart"_s << QString() << true << QStringList{u"RESTART"_s, u"SERVER"_s, u"-y"_s, u"-f"_s}
            << u"fmsadmin RESTART SERVER -y -f"_s;
    }
    void runsDatabaseServerCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, username);
        QFETCH(bool, force);
        QFETCH(QStringList, arguments);
        QFETCH(QString, echo);
        controller().setUsername(username);
        if (!username.isEmpty())
            controller().setPassword(u"pa ss"_s);
        controller().savePasswordNow(); // typing done, as when the field is left
        controller().setForceDisconnect(force);
        // The delay keeps the command running while the busy flag and the "Running" line are
        // checked.
        tools().setReply(arguments.at(0) + u"_SERVER"_s, u"Server done.\n"_s, 0, 0.2);

        QSignalSpy stamped(&controller(), &ServerController::lastCheckedChanged);
        if (command == u"start"_s)
            controller().start();
        else if (command == u"stop"_s)
            controller().stop();
        else
            controller().restart();
        QVERIFY(controller().isBusy());
        // Written before the command ends, and without options. The full command line appears only
        // with the result, which replaces this text.
        QCOMPARE(controller().log(), u"Running: fmsadmin "_s + arguments.at(0) + u" SERVER ...\n"_s);
        QCOMPARE(controller().logStatus(), LogStatus::neutral);

        waitUntilIdle();
        // value(0) yields an empty list if there was no call, so a missing call fails the
        // comparison instead of reading past the end.
        QCOMPARE(tools().fmsadminCalls().value(0), arguments);
        // The output's own newline comes before the two that the log adds, hence three newlines
        // ahead of the exit code.
        QCOMPARE(controller().log(), u"$ "_s + echo + u"\n\nServer done.\n\n\n(exit code 0)"_s);
        QCOMPARE(controller().logStatus(), LogStatus::success);
        QVERIFY(!controller().log().contains(u"pa ss"_s));
        // The refresh belongs to the end of the command: one stamp, counted from before the
        // command was issued, means that nothing refreshed the status at its start.
        QCOMPARE(stamped.count(), 1); // the status was refreshed after the result
        if (!username.isEmpty())
            controller().setPassword({}); // leaves no item in the credential store
    }

    void refusesASecondCommandWhileBusy()
    {
        // The long delay keeps the first stop running while the five other commands are tried.
        tools().setReply(u"STOP_SERVER"_s, u"stopping"_s, 0, 0.5);
        controller().stop();
        const QString log = controller().log();
        // Created after the first stop has written its "Running" line, so each signal counted from
        // here on would come from a command that should have been refused.
        QSignalSpy logChanged(&controller(), &ServerController::logChanged);
        controller().stop();
        controller().restart();
        controller().start();
        controller().startService();
        controller().stopService();
        QCOMPARE(controller().log(), log);
        // The refusal is silent. A message in the log would overwrite the text of the command that
        // is still running.
        QCOMPARE(logChanged.count(), 0);
        waitUntilIdle();
        // Checked after the first command has ended, which also rules out that the refused ones
        // were queued and run later.
        QCOMPARE(tools().fmsadminCalls().size(), 1);
        QVERIFY(tools().elevatedCalls().isEmpty());
    }

    void reportsAMissingTool_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing file") << u"no such/fmsadmin"_s;
        // It would be found in the working directory, but a bare name runs whatever PATH holds.
        QTest::newRow("bare name of a tool in the working directory") << u"fmsadmin"_s;
    }
    void reportsAMissingTool()
    {
        QFETCH(QString, path);
        // Only a path with a slash is placed in the tools' directory. The bare name is passed on
        // as it is, which is the point of the second row.
        if (path.contains(u'/'))
            path = tools().dir() + u'/' + path;
        const QString workingDirectory = QDir::currentPath();
        // A failing QVERIFY returns from the test at once, so the guard puts the working directory
        // back on that way out too. Later tests would otherwise start in the wrong directory.
        const auto restore = qScopeGuard([&] { QDir::setCurrent(workingDirectory); });
        QVERIFY(QDir::setCurrent(tools().dir()));
        // Makes sure that the second row tests something: the file is there in the working
        // directory, and the controller must still call it not found.
        QVERIFY(QFileInfo(u"fmsadmin"_s).isExecutable());

        controller().setFmsadminPath(path);
        controller().restart();
        // The path is checked before anything is launched, so the command never makes the
        // controller busy and the message is there at once.
        QVERIFY(!controller().isBusy());
        QCOMPARE(controller().log(),
                 u"fmsadmin not found at "_s + path + u". Set the correct path in Settings."_s);
        QCOMPARE(controller().logStatus(), LogStatus::error);
        controller().refreshStatus();
        // No process runs here, so the path decides. A bare name counts as a missing tool for the
        // status as well, giving "unknown" and not "service offline".
        QCOMPARE(controller().status(), ServerStatus::unknown);
        QVERIFY(tools().fmsadminCalls().isEmpty());
    }

    void reportsFailures_data()
    {
        QTest::addColumn<bool>("launchFails");
        QTest::newRow("non-zero exit") << false;
        QTest::newRow("launch failure") << true;
    }
    void reportsFailures()
    {
        QFETCH(bool, launchFails);
        if (launchFails) {
            // Executable, but its interpreter does not exist: the launch itself fails.
            const QString broken = tools().dir() + u"/broken"_s;
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/nonexistent/interpreter\n");
            file.close();
            // The file must be executable to get past the check for a missing tool. Without this
            // the test would see "not found" and not a failed launch.
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            controller().setFmsadminPath(broken);
        } else {
            // The text is given in the last argument and the ordinary output is left empty, yet
            // the error has to reach the log.
            tools().setReply(u"START_SERVER"_s, {}, 7, 0, u"Error: 10006 (Service already running)\n"_s);
        }
        controller().start();
        waitUntilIdle();
        if (launchFails) {
            QVERIFY2(
                controller().log().startsWith(u"$ fmsadmin START SERVER -y\n\nFailed to launch fmsadmin: "_s),
                qPrintable(controller().log()));
            // There is no real exit code when the program never started, so -1 stands in its place
            // and the log keeps its usual form.
            QVERIFY(controller().log().endsWith(u"\n\n(exit code -1)"_s));
        } else {
            // Unlike the commands for component processes, a Database Server command makes no
            // exception for error 10006. Exit code 7 alone makes it an error.
            QCOMPARE(
                controller().log(),
                u"$ fmsadmin START SERVER -y\n\nError: 10006 (Service already running)\n\n\n(exit code 7)"_s);
        }
        QCOMPARE(controller().logStatus(), LogStatus::error);
    }

    void refreshesFiguresWithTheStatus()
    {
        const PlatformTools platform = tools().platform();
        tools().startProcess(platform.databaseProcessName);
        controller().setUsername(u"admin"_s);
        tools().setReply(u"LIST_FILES"_s, u"/data/A.fmp12\n/data/B.fmp12\n"_s);
        // The first line of the reply is a heading and must not be counted, so these two lines
        // make one client. The file list above has no heading, and its two lines make two
        // databases.
        tools().setReply(u"LIST_CLIENTS"_s, u"Client ID   User Name\n1           Zoë\n"_s);
        controller().setAutoRefreshClients(false);
        controller().refreshStatus();
        QTRY_COMPARE_WITH_TIMEOUT(controller().databaseCount(), std::optional<int>(2), timeout(5000));
        QTRY_VERIFY_WITH_TIMEOUT(controller().runningProcessNames().has_value(), timeout(5000));
        QVERIFY(controller().runningProcessNames()->contains(platform.databaseProcessName));
        // Read after the database count and the process listing have both arrived, so the refresh
        // had time to ask for clients if it was going to.
        QCOMPARE(controller().clientCount(), std::nullopt);
        // Only the first two arguments are compared, since options may follow them. Each recorded
        // call must be LIST FILES, so one LIST CLIENTS would fail the test.
        for (const QStringList& call : tools().fmsadminCalls())
            QCOMPARE(call.mid(0, 2), (QStringList{u"LIST"_s, u"FILES"_s}));

        controller().setAutoRefreshClients(true);
        controller().refreshStatus();
        QTRY_COMPARE_WITH_TIMEOUT(controller().clientCount(), std::optional<int>(1), timeout(5000));
    }

    void keepsOneRefreshTimer()
    {
        QSignalSpy stamped(&controller(), &ServerController::lastCheckedChanged);
        controller().startAutoRefresh();
        controller().startAutoRefresh();
        // Each start refreshes at once without waiting for the first interval, so two starts give
        // two stamps. They must still leave a single timer, or the refreshes would come twice as
        // often.
        QCOMPARE(stamped.count(), 2);
        QCOMPARE(controller().findChildren<QTimer*>().size(), 1);
        // A coarse timer would fire up to a quarter of a second before the 5 seconds are up.
        QCOMPARE(controller().findChild<QTimer*>()->timerType(), Qt::PreciseTimer);
        QVERIFY(controller().hasRefreshTimer());
        controller().stopAutoRefresh();
        QVERIFY(!controller().hasRefreshTimer());
        // Checked without returning to the event loop, so the timer has to be gone as soon as
        // stopAutoRefresh() returns. A deletion put off until later would still be found here.
        QCOMPARE(controller().findChildren<QTimer*>().size(), 0);
    }

    void runsServiceCommands_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<LogStatus>("colour");
        QTest::newRow("success without output")
            << u"start"_s << QString() << 0 << u"(no output)"_s << LogStatus::success;
        // A dialog closed by the user is a decision and not a fault, so the output is replaced by
        // "Cancelled." and the status stays neutral. This takes both the text and a failing exit
        // code.
        QTest::newRow("dismissed dialog") << u"stop"_s << u"execution error: User canceled. (-128)\n"_s << 1
                                          << u"Cancelled."_s << LogStatus::neutral;
        QTest::newRow("other failure") << u"stop"_s << u"Could not find service\n"_s << 5
                                       << u"Could not find service\n"_s << LogStatus::error;
        // The counterpart to the dismissed dialog: with exit code 0 the same words are ordinary
        // output and are logged unchanged.
        QTest::newRow("success mentioning User canceled")
            << u"start"_s << u"User canceled nothing\n"_s << 0 << u"User canceled nothing\n"_s
            << LogStatus::success;
#ifndef Q_OS_MACOS
        // pkexec exits with 126 when the user dismisses the dialog and with 127 when authorization
        // is refused or cannot be obtained. The texts start alike, but only the first case is
        // shown as a cancellation.
        QTest::newRow("pkexec: dialog dismissed")
            << u"stop"_s << u"Error executing command as another user: Request dismissed\n"_s << 126
            << u"Cancelled."_s << LogStatus::neutral;
        QTest::newRow("pkexec: not authorized")
            << u"stop"_s << u"Error executing command as another user: Not authorized\n"_s << 127
            << u"Error executing command as another user: Not authorized\n"_s << LogStatus::error;
#endif
    }
    void runsServiceCommands()
    {
        QFETCH(QString, action);
        QFETCH(QString, output);
        QFETCH(int, code);
        QFETCH(QString, logged);
        QFETCH(LogStatus, colour);
        const PlatformTools platform = tools().platform();
        tools().setElevatedReply(output, code, 0.2);
        // The service path does not look at fmsadmin.
        controller().setFmsadminPath(tools().dir() + u"/missing"_s);

        QSignalSpy stamped(&controller(), &ServerController::lastCheckedChanged);
        action == u"start"_s ? controller().startService() : controller().stopService();
        QVERIFY(controller().isBusy());
        // The log shows the plain service command and not the elevated arguments that actually
        // run, which are checked separately below.
        QCOMPARE(controller().log(), u"Running: "_s + platform.serviceCommand(action) + u" ...\n"_s);
        waitUntilIdle();
        QCOMPARE(tools().elevatedCalls(), QList<QStringList>{platform.elevatedArguments(action)});
        // For the dismissed dialog the middle part is "Cancelled." but the exit code below it is
        // still the real one, 1. Only the output is replaced.
        QCOMPARE(controller().log(), u"$ "_s + platform.serviceCommand(action) + u"\n\n"_s + logged +
                                         u"\n\n(exit code "_s + QString::number(code) + u')');
        QCOMPARE(controller().logStatus(), colour);
        QCOMPARE(stamped.count(), 1);
    }

    void serviceCommandsNameWhatRuns_data()
    {
        QTest::addColumn<QString>("serviceHelper");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("arguments");
#ifdef Q_OS_MACOS
        // The whole AppleScript is compared, including the prompt, because this one string holds
        // both the command that runs and the text the user is shown.
        const QStringList stop{
            u"-e"_s, u"do shell script \"launchctl stop com.filemaker.fms\" with prompt \"Vantorel "
                     "wants to stop the FileMaker Server service.\" with administrator privileges"_s};
        QTest::newRow("stop") << QString() << u"stop"_s << stop;
        // A helper path is set here, and the expected arguments are the same as without one.
        QTest::newRow("a helper plays no part")
            << u"/usr/libexec/vantorel/vantorel-service"_s << u"stop"_s << stop;
#else
        // Installed, the helper runs, so that polkit shows the prompt of its action; in a build
        // tree there is no helper and no action, and systemctl runs under polkit's generic text.
        const QString helper = u"/usr/libexec/vantorel/vantorel-service"_s;
        // systemctl is named by its full path, so what runs with raised rights does not depend on
        // the PATH.
        QTest::newRow("build tree, start")
            << QString() << u"start"_s << QStringList{u"/usr/bin/systemctl"_s, u"start"_s, u"fmshelper"_s};
        QTest::newRow("build tree, stop")
            << QString() << u"stop"_s << QStringList{u"/usr/bin/systemctl"_s, u"stop"_s, u"fmshelper"_s};
        // The helper is given just the action. The name of the service is not passed on.
        QTest::newRow("installed, start") << helper << u"start"_s << QStringList{helper, u"start"_s};
        QTest::newRow("installed, stop") << helper << u"stop"_s << QStringList{helper, u"stop"_s};
#endif
    }
    void serviceCommandsNameWhatRuns()
    {
        QFETCH(QString, serviceHelper);
        QFETCH(QString, action);
        QFETCH(QStringList, arguments);
        PlatformTools platform = PlatformTools::forThisSystem();
        platform.serviceHelper = serviceHelper;
        QCOMPARE(platform.elevatedArguments(action), arguments);
        // The log names the service command itself, whichever way it runs.
#ifdef Q_OS_MACOS
        QCOMPARE(platform.serviceCommand(action), u"launchctl "_s + action + u" com.filemaker.fms"_s);
#else
        QCOMPARE(platform.serviceCommand(action), u"systemctl "_s + action + u" fmshelper"_s);
        QCOMPARE(platform.helperProcessName, u"fmshelper"_s);
#endif
        QCOMPARE(platform.databaseProcessName, u"fmserverd"_s);
    }

    void reportsAnElevatorThatCannotStart()
    {
        PlatformTools platform = tools().platform();
        platform.elevator = tools().dir() + u"/no-elevator"_s;
        // A controller of its own, because the changed elevator has to be in the platform tools it
        // is built with. The local variable hides the fixture's controller() for the rest of this
        // test.
        ServerController controller(platform);
        controller.startService();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isBusy(), timeout(5000));
        // The program that failed is named: it is not fmsadmin.
        QVERIFY2(controller.log().contains(u"\n\nFailed to launch no-elevator: "_s),
                 qPrintable(controller.log()));
        // The same form as a failed launch of fmsadmin: -1 where no exit code exists.
        QVERIFY(controller.log().endsWith(u"(exit code -1)"_s));
        QCOMPARE(controller.logStatus(), LogStatus::error);
    }

    void aProcessCheckThatCannotTellLeavesTheStatusUnknown_data()
    {
        QTest::addColumn<QString>("pgrep"); // a script body, or empty for a pgrep that is not there
        QTest::addColumn<QString>("reason");
        QTest::newRow("cannot start") << QString() << u"failed: Failed to launch no-pgrep: "_s;
        QTest::newRow("ended by a signal") << u"kill -9 $$"_s << u"failed: ended by signal 9"_s;
        // pgrep exits with 1 when no process matches, which is a valid answer. Code 3 is a failure
        // of pgrep itself and must not be read as "not running".
        QTest::newRow("fails") << u"exit 3"_s << u"failed: exit code 3"_s;
    }
    void aProcessCheckThatCannotTellLeavesTheStatusUnknown()
    {
        QFETCH(QString, pgrep);
        QFETCH(QString, reason);
        // Written before any controller runs a child, which could hold the file open while it is
        // written, and start it busy.
        const QString fake =
            pgrep.isEmpty()
                ? tools().dir() + u"/no-pgrep"_s
                : TestSupport::writeScript(
                      tools().dir(),
                      u"pgrep-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'), pgrep);
        PlatformTools platform = tools().platform();
        tools().startProcess(platform.helperProcessName);
        ServerController controller(platform);
        controller.refreshStatus();
        // The comparison case: with a working pgrep the running helper gives "stopped". The second
        // controller differs from this one only in its pgrep, so a different status must come from
        // there.
        QCOMPARE(controller.status(), ServerStatus::stopped);

        platform.pgrep = fake;
        ServerController blind(platform);
        QSignalSpy logged(&blind, &ServerController::logChanged);
        blind.refreshStatus();
        // Not "service offline", which would offer to start a service that may well run.
        QCOMPARE(blind.status(), ServerStatus::unknown);
        QVERIFY2(blind.log().startsWith(u"The server's status cannot be checked: "_s) &&
                     blind.log().contains(reason),
                 qPrintable(blind.log()));
        QCOMPARE(blind.logStatus(), LogStatus::error);
        // Said once, not on every refresh.
        blind.refreshStatus();
        blind.refreshStatus();
        // Three refreshes failed in the same way and the log changed once. A timer that refreshes
        // every few seconds would otherwise keep overwriting the result of the last command.
        QCOMPARE(logged.count(), 1);
    }

    void dropsALateResultOfADestroyedController()
    {
        tools().setReply(u"STOP_SERVER"_s, u"late"_s, 0, 0.3);
        tools().setElevatedReply(u"late"_s, 0, 0.3);
        // Made on the heap so that it can be destroyed while its command is still running.
        auto* doomed = new ServerController(tools().platform());
        doomed->stop();
        doomed->startService();
        delete doomed;
        // Longer than the delay of the reply, and it runs the event loop, so a late result would
        // be delivered now. If it still reached the destroyed controller, the test would be likely
        // to crash here.
        QTest::qWait(timeout(800));
        // Shows that the stop had really been launched, so there was a command under way when the
        // controller was deleted.
        QCOMPARE(tools().fmsadminCalls().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestServerStatus)
#include "tst_serverstatus.moc"
