// Which status changes are announced, and the texts of the announcements and the tray.

#include "StatusAnnouncer.h"
#include "TrayTexts.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every moment in these tests is an offset from this fixed point, so the results do not depend on
// the clock. The time matters to the body text as well: 17 seconds later must read 21:04:17.
const QDateTime t0(QDate(2026, 3, 5), QTime(21, 4, 0));

} // namespace

// Plays sequences of status checks and command reports into a fresh StatusAnnouncer and looks at
// the title each check returns, which is empty when there is nothing to announce. The announcer
// remembers the previous status and the program's latest command, so the order of calls and the
// times passed in decide the result. The remaining tests call the free text functions directly,
// with no announcer.
class TestStatusAnnouncer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void announcesOnlyChangesNobodyHereCaused_data()
    {
        QTest::addColumn<ServerStatus>("from");
        QTest::addColumn<ServerStatus>("to");
        // The program's own command before the second check: none when -1.
        QTest::addColumn<int>("command");
        // Read only when the row has a command. True leaves out the commandFinished call, so the
        // second check happens while the command is still open.
        QTest::addColumn<bool>("stillRunning");
        // Seconds from the command's end to the second check.
        QTest::addColumn<int>("after");
        // An empty string stands for no announcement, which lets the column stay a plain QString.
        QTest::addColumn<QString>("expected");

        const QString stopped = u"FileMaker Server stopped"_s;
        const QString offline = u"The FileMaker Server service is offline"_s;
        const QString again = u"FileMaker Server is running again"_s;
        // Lies below the values that OwnCommand is cast to, so the test can tell a row without a
        // command by its sign.
        const int none = -1;
        // The column holds int to make room for -1, and the enumerators need an explicit
        // conversion to go into it.
        const auto c = [](OwnCommand command) { return int(command); };

        QTest::newRow("stopped behind our back")
            << ServerStatus::running << ServerStatus::stopped << none << false << 0 << stopped;
        QTest::newRow("service went offline")
            << ServerStatus::running << ServerStatus::serviceOffline << none << false << 0 << offline;
        // The server was already down, yet losing the service too is a further change and gets its
        // own text.
        QTest::newRow("stopped, then service offline")
            << ServerStatus::stopped << ServerStatus::serviceOffline << none << false << 0 << offline;
        QTest::newRow("started behind our back")
            << ServerStatus::stopped << ServerStatus::running << none << false << 0 << again;
        QTest::newRow("service and server came back")
            << ServerStatus::serviceOffline << ServerStatus::running << none << false << 0 << again;
        QTest::newRow("no change") << ServerStatus::running << ServerStatus::running << none << false << 0
                                   << QString();
        // Coming back from offline to stopped is a change, but the server still does not run, so
        // there is nothing to announce.
        QTest::newRow("service up, server still stopped")
            << ServerStatus::serviceOffline << ServerStatus::stopped << none << false << 0 << QString();
        QTest::newRow("fmsadmin went missing")
            << ServerStatus::serviceOffline << ServerStatus::unknown << none << false << 0 << QString();

        QTest::newRow("our stop, just ended") << ServerStatus::running << ServerStatus::stopped
                                              << c(OwnCommand::stopServer) << false << 0 << QString();
        QTest::newRow("our stop, still running") << ServerStatus::running << ServerStatus::stopped
                                                 << c(OwnCommand::stopServer) << true << 0 << QString();
        // The last second that the command still explains: it ends at t0 + 5 and the check comes
        // at t0 + 15, exactly ten seconds later. The next row goes one second further and is
        // announced.
        QTest::newRow("our stop, within the grace") << ServerStatus::running << ServerStatus::stopped
                                                    << c(OwnCommand::stopServer) << false << 10 << QString();
        QTest::newRow("our stop, long ago") << ServerStatus::running << ServerStatus::stopped
                                            << c(OwnCommand::stopServer) << false << 11 << stopped;
        // A restart goes down before it comes up, so a check in the middle may see stopped. The
        // open command accounts for that.
        QTest::newRow("our restart passing through stopped")
            << ServerStatus::running << ServerStatus::stopped << c(OwnCommand::restartServer) << true << 0
            << QString();
        // A recent command is not enough; it must be one that leads to the status seen. A start
        // cannot lead to stopped.
        QTest::newRow("our start does not explain a stop")
            << ServerStatus::running << ServerStatus::stopped << c(OwnCommand::startServer) << false << 0
            << stopped;
        QTest::newRow("our service stop") << ServerStatus::running << ServerStatus::serviceOffline
                                          << c(OwnCommand::stopService) << false << 2 << QString();
        // Stopping the database server leaves the service up, so the loss of the service must have
        // another cause, even right after the command ended.
        QTest::newRow("our server stop does not explain the service")
            << ServerStatus::stopped << ServerStatus::serviceOffline << c(OwnCommand::stopServer) << false
            << 0 << offline;
        QTest::newRow("our start") << ServerStatus::stopped << ServerStatus::running
                                   << c(OwnCommand::startServer) << false << 0 << QString();
        QTest::newRow("our service start") << ServerStatus::serviceOffline << ServerStatus::running
                                           << c(OwnCommand::startService) << false << 3 << QString();
        QTest::newRow("our stop does not explain a start")
            << ServerStatus::stopped << ServerStatus::running << c(OwnCommand::stopServer) << false << 0
            << again;
    }
    // Makes two checks with at most one command between them. The first sets the known status, the
    // second is the one judged.
    void announcesOnlyChangesNobodyHereCaused()
    {
        QFETCH(ServerStatus, from);
        QFETCH(ServerStatus, to);
        QFETCH(int, command);
        QFETCH(bool, stillRunning);
        QFETCH(int, after);
        QFETCH(QString, expected);

        StatusAnnouncer announcer;
        // Gives the announcer a status to compare with. Without it the second check would count as
        // the first and return nothing in any row.
        QCOMPARE(announcer.statusChecked(from, t0), std::nullopt);
        // Also the base for rows without a command, where it is just a time later than the first
        // check.
        const QDateTime ended = t0.addSecs(5);
        if (command >= 0) {
            announcer.commandStarted(OwnCommand(command), t0.addSecs(1));
            if (!stillRunning)
                announcer.commandFinished(OwnCommand(command), ended);
        }
        const std::optional<QString> title = announcer.statusChecked(to, ended.addSecs(after));
        // Turns no title into an empty string so that it can be compared with the column.
        QCOMPARE(title.value_or(QString()), expected);
    }

    void announcesEachChangeOnceAndNeverTheFirstCheck()
    {
        StatusAnnouncer announcer;
        // The first check after start finds the server however it is: no news.
        QCOMPARE(announcer.statusChecked(ServerStatus::stopped, t0), std::nullopt);
        QCOMPARE(announcer.statusChecked(ServerStatus::running, t0.addSecs(5)),
                 std::optional<QString>(u"FileMaker Server is running again"_s));
        // The same status again five seconds later gives nothing, because the change was used up
        // by the check before.
        QCOMPARE(announcer.statusChecked(ServerStatus::running, t0.addSecs(10)), std::nullopt);
        QCOMPARE(announcer.statusChecked(ServerStatus::stopped, t0.addSecs(15)),
                 std::optional<QString>(u"FileMaker Server stopped"_s));
        QCOMPARE(announcer.statusChecked(ServerStatus::stopped, t0.addSecs(20)), std::nullopt);
    }

    // The final check at t0 + 5 comes four seconds after the stop command ended, inside the ten
    // seconds for which that command alone would explain it. The announcement expected there shows
    // that the start command has taken its place.
    void aLaterCommandEndsTheExplanationOfAnEarlierOne()
    {
        StatusAnnouncer announcer;
        announcer.statusChecked(ServerStatus::running, t0);
        announcer.commandStarted(OwnCommand::stopServer, t0);
        announcer.commandFinished(OwnCommand::stopServer, t0.addSecs(1));
        QCOMPARE(announcer.statusChecked(ServerStatus::stopped, t0.addSecs(1)), std::nullopt);
        announcer.commandStarted(OwnCommand::startServer, t0.addSecs(2));
        announcer.commandFinished(OwnCommand::startServer, t0.addSecs(3));
        QCOMPARE(announcer.statusChecked(ServerStatus::running, t0.addSecs(3)), std::nullopt);
        // Stopped again two seconds later, by someone else.
        QCOMPARE(announcer.statusChecked(ServerStatus::stopped, t0.addSecs(5)),
                 std::optional<QString>(u"FileMaker Server stopped"_s));
    }

    // No commandFinished call is made here. noCommandRunning at t0 + 30 serves as the end instead,
    // so the stop seen at t0 + 35 is still explained, while the one at t0 + 45 is fifteen seconds
    // away and is announced.
    void aCommandThatNeverReportsItsEndStopsExplainingOnceNothingRuns()
    {
        StatusAnnouncer announcer;
        announcer.statusChecked(ServerStatus::running, t0);
        announcer.commandStarted(OwnCommand::stopServer, t0);
        announcer.noCommandRunning(t0.addSecs(30));
        QCOMPARE(announcer.statusChecked(ServerStatus::stopped, t0.addSecs(35)), std::nullopt);
        // The returned title is left aside; the call only puts the status back to running so that
        // the next stop is a change again.
        announcer.statusChecked(ServerStatus::running, t0.addSecs(40));
        QCOMPARE(announcer.statusChecked(ServerStatus::stopped, t0.addSecs(45)),
                 std::optional<QString>(u"FileMaker Server stopped"_s));
    }

    void outcomeTexts_data()
    {
        QTest::addColumn<OwnCommand>("command");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("expected");
        // With exit code 0 the output plays no part in the text, whatever it holds.
        QTest::newRow("done") << OwnCommand::stopServer << 0 << u"whatever it said\n"_s
                              << u"Stop Database Server: done."_s;
        // The output begins with an empty line. The text takes the first line that has something
        // in it and drops what follows, so neither a blank nor "more" shows up.
        QTest::newRow("error's first line")
            << OwnCommand::restartServer << 6 << u"\nError: 10502 (Host unreachable)\nmore\n"_s
            << u"Restart Database Server: Error: 10502 (Host unreachable)"_s;
        // With no output to quote, the exit code is what is left to tell the user.
        QTest::newRow("silent failure")
            << OwnCommand::startServer << 1 << QString() << u"Start Database Server: exit code 1"_s;
        // The tool's text is used as it is, without the number 126, because there is a line to
        // show.
        QTest::newRow("service dialog dismissed")
            << OwnCommand::stopService << 126 << u"Cancelled."_s << u"Stop Server Service: Cancelled."_s;
        QTest::newRow("service started")
            << OwnCommand::startService << 0 << QString() << u"Start Server Service: done."_s;
    }
    void outcomeTexts()
    {
        QFETCH(OwnCommand, command);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, expected);
        QCOMPARE(commandOutcomeText(command, exitCode, output), expected);
    }

    // The locale is passed in, so the 24-hour form does not hang on the settings of the machine
    // running the test.
    void bodyNamesTheServerAndTheTime()
    {
        QCOMPARE(announcementBody(u"vm"_s, t0.addSecs(17), QLocale(QLocale::English, QLocale::UnitedKingdom)),
                 u"vm at 21:04:17"_s);
    }

    void trayTexts_data()
    {
        QTest::addColumn<std::optional<int>>("clients");
        QTest::addColumn<std::optional<int>>("databases");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both known") << std::optional<int>(5) << std::optional<int>(5)
                                    << u"Running on vm · 5 connected clients · 5 hosted databases"_s;
        // The singular is for exactly one; the next row shows that zero takes the plural.
        QTest::newRow("one of each") << std::optional<int>(1) << std::optional<int>(1)
                                     << u"Running on vm · 1 connected client · 1 hosted database"_s;
        // Zero is a known count and is shown, while an empty count drops its whole part together
        // with the separator.
        QTest::newRow("none connected")
            << std::optional<int>(0) << std::optional<int>() << u"Running on vm · 0 connected clients"_s;
        QTest::newRow("not known yet") << std::optional<int>() << std::optional<int>() << u"Running on vm"_s;
    }
    void trayTexts()
    {
        QFETCH(std::optional<int>, clients);
        QFETCH(std::optional<int>, databases);
        QFETCH(QString, expected);
        QCOMPARE(trayToolTip(u"Running"_s, u"vm"_s, clients, databases), expected);
    }

    // An empty second part must leave no dangling separator behind.
    void statusLine()
    {
        QCOMPARE(trayStatusLine(u"Stopped"_s, u"Checked 21:04:17"_s), u"Stopped · Checked 21:04:17"_s);
        QCOMPARE(trayStatusLine(u"Unknown"_s, QString()), u"Unknown"_s);
    }
};

QTEST_GUILESS_MAIN(TestStatusAnnouncer)
#include "tst_statusannouncer.moc"
