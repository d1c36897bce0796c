// The changes of one row or one sheet (databases, messages, clients, components, schedules): a
// tool that does not answer can be cancelled, or is ended by the time limit, and its busy marker
// always clears; and the Schedules listing, against a stand-in fmsadmin.

#include "ControllerTestCase.h"
#include "ServerProcess.h"
#include "TestSupport.h"

#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using Group = ServerController::RowGroup;

using Start = std::function<void(ServerController&)>;
using IsBusy = std::function<bool(const ServerController&)>;
// QTest carries the cells of a data table through Qt's meta-type system, so the two callables and
// the row group are declared to it. The macro specialises a global template and therefore stays
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(IsBusy)
Q_DECLARE_METATYPE(ServerController::RowGroup)

namespace {

// Short enough for a test to see it end, long enough that a cancel always comes first.
constexpr int rowCommandLimitMs = 3000;

// The search result is dereferenced unchecked, so the id must be one that managedProcesses()
// lists, as FMSE has to be for the two rows that pass it.
const ServerProcess& component(const QString& id)
{
    const auto& all = managedProcesses();
    return *std::find_if(all.begin(), all.end(), [&](const ServerProcess& p) { return p.id == id; });
}

} // namespace

class TestRowCommands : public ControllerTestCase {
    Q_OBJECT

public:
    // QTest runs the test functions after the object has been built, so the shortened limit is in
    // the environment before the first of them starts. It is scaled like other timeouts, for slow
    // machines.
    TestRowCommands()
        : ControllerTestCase(u"VantorelRowCommandTests"_s)
    {
        qputenv("VANTOREL_ROW_COMMAND_TIMEOUT_MS",
                QByteArray::number(TestSupport::scaledTimeout(rowCommandLimitMs)));
    }

private:
    void makeRunning()
    {
        tools().startProcess(tools().platform().databaseProcessName);
        controller().setUsername(u"admin"_s);
        controller().setPassword(u"pw"_s);
        controller().savePasswordNow(); // typing finished: commands run at once
        controller().refreshStatus();
        QCOMPARE(controller().status(), ServerStatus::running);
    }

private Q_SLOTS:
    void hungCommands_data()
    {
        QTest::addColumn<QString>("key"); // the stand-in's reply key for the command
        QTest::addColumn<Start>("start");
        QTest::addColumn<Group>("group");
        QTest::addColumn<IsBusy>("isBusy");

        // Commands of one group share a marker: the four database rows look at busyDatabaseID(),
        // and both component rows at busyProcessID().
        const IsBusy database = [](const ServerController& c) { return c.busyDatabaseID().has_value(); };
        const IsBusy process = [](const ServerController& c) { return c.busyProcessID().has_value(); };
        // The lambda is wrapped in Start because a cell must have exactly the type of its column;
        // a bare lambda would not match std::function.
        QTest::newRow("open database")
            << u"OPEN_3"_s << Start([](auto& c) { c.openDatabase(u"3"_s); }) << Group::database << database;
        QTest::newRow("close database")
            << u"CLOSE_3"_s << Start([](auto& c) { c.closeDatabase(u"3"_s, u"Bye"_s, 0); }) << Group::database
            << database;
        QTest::newRow("pause database")
            << u"PAUSE_3"_s << Start([](auto& c) { c.pauseDatabase(u"3"_s); }) << Group::database << database;
        QTest::newRow("resume database") << u"RESUME_3"_s << Start([](auto& c) { c.resumeDatabase(u"3"_s); })
                                         << Group::database << database;
        QTest::newRow("send message")
            << u"SEND_-m"_s << Start([](auto& c) { c.sendMessage(std::nullopt, u"Hi"_s); }) << Group::message
            << IsBusy([](const ServerController& c) { return c.isSendingMessage(); });
        QTest::newRow("disconnect") << u"DISCONNECT_CLIENT"_s
                                    << Start([](auto& c) { c.disconnectClient(u"7"_s); }) << Group::client
                                    << IsBusy([](const ServerController& c) {
                                           return c.disconnectingClientID().has_value();
                                       });
        QTest::newRow("component stop")
            << u"STOP_FMSE"_s << Start([](auto& c) { c.runProcessCommand(u"STOP"_s, component(u"FMSE"_s)); })
            << Group::process << process;
        QTest::newRow("auto-restart") << u"AUTORESTART_FMSE_ON"_s
                                      << Start([](auto& c) { c.setAutoRestart(component(u"FMSE"_s), true); })
                                      << Group::process << process;
        QTest::newRow("run schedule")
            << u"RUN_SCHEDULE"_s << Start([](auto& c) { c.runSchedule(u"2"_s); }) << Group::schedule
            << IsBusy([](const ServerController& c) { return c.busyScheduleID().has_value(); });
        QTest::newRow("disable schedule")
            << u"DISABLE_SCHEDULE"_s << Start([](auto& c) { c.setScheduleEnabled(u"2"_s, false); })
            << Group::schedule
            << IsBusy([](const ServerController& c) { return c.busyScheduleID().has_value(); });
    }

    // Cancel ends the tool, clears the marker at once and says so; the time limit ends one that
    // nobody cancels.
    void hungCommands()
    {
        QFETCH(QString, key);
        QFETCH(Start, start);
        QFETCH(Group, group);
        QFETCH(IsBusy, isBusy);
        makeRunning();
        // The last argument delays the reply far beyond the time limit, so neither run below can
        // end by an answer.
        tools().setReply(key, {}, 0, 600);

        start(controller());
        // No event loop runs between the start and this check, so the marker must be set inside
        // the call itself.
        QVERIFY(isBusy(controller()));
        QVERIFY(controller().rowCommandSince(group).isValid());
        controller().cancelRowCommand(group);
        // Again without a wait: cancelling clears the marker before it returns, not when the
        // process is gone.
        QVERIFY(!isBusy(controller()));
        QVERIFY(!controller().rowCommandSince(group).isValid());
        QVERIFY2(controller().log().contains(u"Cancelled after"_s), qPrintable(controller().log()));

        // Nobody cancels the next one: the limit ends it and the marker clears with its message.
        start(controller());
        QVERIFY(isBusy(controller()));
        // Waits up to twice the limit, 6000 for a limit of 3000, which leaves room for the process
        // to be ended and its result handled.
        QTRY_VERIFY_WITH_TIMEOUT(!isBusy(controller()), timeout(2 * rowCommandLimitMs));
        QVERIFY(!controller().rowCommandSince(group).isValid());
        // The cancelled run logged a different text, so this one can only come from the time
        // limit.
        QVERIFY2(controller().log().contains(u"No answer"_s), qPrintable(controller().log()));
        QCOMPARE(controller().logStatus(), LogStatus::error);
    }

    // An empty failure cell stands for no failure. In the first table the columns begin at
    // characters 0, 3, 10, 17, 34 and 51. "Last Completed" and "Next Run" contain a space
    // themselves, and a full date is followed by just one, so spaces alone cannot tell the columns
    // apart. The second schedule has no dates and must give two empty cells, which keeps
    // "Disabled" in the sixth column.
    void listsSchedules_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("failure");

        // Columns as wide as their longest entry plus one: titles and dates one space apart.
        QTest::newRow("one space apart")
            << u"ID Name   Type   Last Completed   Next Run         Status\n"
               "1  Daily  Backup 2026-12-16 23:00 2026-12-17 23:00 Enabled\n"
               "2  Hourly Backup                                   Disabled\n"_s
            << 0
            << QStringList{u"ID"_s, u"Name"_s, u"Type"_s, u"Last Completed"_s, u"Next Run"_s, u"Status"_s}
            << QList<QStringList>{{u"1"_s, u"Daily"_s, u"Backup"_s, u"2026-12-16 23:00"_s,
                                   u"2026-12-17 23:00"_s, u"Enabled"_s},
                                  {u"2"_s, u"Hourly"_s, u"Backup"_s, QString(), QString(), u"Disabled"_s}}
            << QString();
        // Exit code 0 is not enough for success: text without a table is reported as the failure,
        // without its final line break.
        QTest::newRow("no table: the tool's text")
            << u"Schedules:\n  Daily backup, every day\n"_s << 0 << QStringList() << QList<QStringList>()
            << u"Schedules:\n  Daily backup, every day"_s;
        QTest::newRow("an error") << u"Error: 10502 (Host unreachable)\n"_s << 6 << QStringList()
                                  << QList<QStringList>() << u"Error: 10502 (Host unreachable)"_s;
    }

    void listsSchedules()
    {
        QFETCH(QString, output);
        QFETCH(int, exitCode);
        QFETCH(QStringList, columns);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, failure);
        tools().setReply(u"LIST_SCHEDULES"_s, output, exitCode);
        makeRunning();
        // Watching is what starts the listing, so the reply and the running state come first.
        controller().setWatchSchedules(true);
        // A listing ends in rows or in a failure, and waiting for either lets one test body serve
        // all the rows.
        QTRY_VERIFY_WITH_TIMEOUT(!controller().schedules().isEmpty() || controller().scheduleListFailure(),
                                 timeout());
        QCOMPARE(controller().scheduleColumns(), columns);
        QCOMPARE(controller().schedules(), rows);
        QCOMPARE(controller().scheduleListFailure().value_or(QString()), failure);
    }

    // A change is written to the log and followed by a listing that shows its effect.
    void aScheduleCommandIsLoggedAndListsAgain()
    {
        tools().setReply(u"LIST_SCHEDULES"_s, u"ID Name\n1  Daily\n"_s);
        tools().setReply(u"ENABLE_SCHEDULE"_s, u"Schedule 1 enabled.\n"_s);
        makeRunning();
        controller().setWatchSchedules(true);
        QTRY_VERIFY_WITH_TIMEOUT(!controller().schedules().isEmpty(), timeout());
        // Forgets the first listing, so that the two calls counted below are the change and the
        // listing after it.
        tools().clearCalls();
        controller().setScheduleEnabled(u"1"_s, true);
        QTRY_VERIFY_WITH_TIMEOUT(!controller().busyScheduleID(), timeout());
        QCOMPARE(controller().logStatus(), LogStatus::success);
        // The line ends right after the user name, so the password set in makeRunning() does not
        // show in the log.
        QVERIFY2(controller().log().startsWith(u"$ fmsadmin ENABLE SCHEDULE 1 -y -u admin\n"_s),
                 qPrintable(controller().log()));
        // The marker may clear before the new listing has started, so the second call is waited
        // for separately.
        QTRY_VERIFY_WITH_TIMEOUT(tools().fmsadminCalls().size() == 2, timeout());
        QCOMPARE(tools().fmsadminCalls().last().mid(0, 3), (QStringList{u"LIST"_s, u"SCHEDULES"_s, u"-s"_s}));
    }
};

// Builds a QCoreApplication, so no display is needed. The .moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRowCommands)
#include "tst_rowcommands.moc"
