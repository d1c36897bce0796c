// The real controller driving the simulated FileMaker Server through the platform seam, as the
// program does: fmsadmin and the administrator dialog found through VANTOREL_TOOLS_DIR, the real
// pgrep and ps watching the stand-in processes.

#include "ServerController.h"
#include "Simulation.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The id must be one that managedProcesses() contains, because the search result is dereferenced
// without a check for the end of the list.
const ServerProcess& managed(const QString& id)
{
    const QList<ServerProcess>& processes = managedProcesses();
    return *std::find_if(processes.cbegin(), processes.cend(),
                         [&](const ServerProcess& p) { return p.id == id; });
}

} // namespace

// Builds a new ServerController for each test row on top of one simulation shared by the whole
// run. A test calls the controller as the window would, lets the event loop turn until the
// matching busy flag clears, and then compares two sides: what the controller shows, and what the
// simulation's state and journal recorded. The simulation is reset before each row, while the
// tools folder and settings location are set once at the start.
class ControllerSimulatedTest : public QObject {
    Q_OBJECT

private:
    // Valid from init() to cleanup(); outside them the pointer is empty.
    ServerController& controller() { return *m_controller; }
    int timeout() const { return TestSupport::scaledTimeout(10000); }
    // Uses the simulation's own account, so the commands that follow are accepted. The explicit
    // save spares the tests from waiting for the password to be stored by itself.
    void signIn()
    {
        controller().setUsername(m_sim->user());
        controller().setPassword(m_sim->password());
        controller().savePasswordNow(); // typing done, as when the field is left
    }
    // Call it after refreshStatus(), which starts the listings. Before that both flags are already
    // false and the wait would end at once.
    void waitForListings()
    {
        QTRY_VERIFY_WITH_TIMEOUT(
            !controller().isFetchingClientCount() && !controller().isFetchingDatabaseCount(), timeout());
    }

    QTemporaryDir m_settingsDir;
    std::unique_ptr<Simulation> m_sim;
    PlatformTools m_tools;
    // Declared last, so it is destroyed first, while the simulation and the settings folder still
    // exist.
    std::unique_ptr<ServerController> m_controller;

private Q_SLOTS:
    void initTestCase()
    {
        // The names come before any QSettings object, since the default constructor derives the
        // place of the settings from them.
        QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
        QCoreApplication::setApplicationName(u"VantorelSimulatedTests"_s);
        TestSupport::useTemporarySettings(m_settingsDir);
        m_sim = std::make_unique<Simulation>();
        // Stops the run here with the start-up error output, as no test can work without the
        // simulation.
        QVERIFY2(m_sim->isStarted(), qPrintable(m_sim->startRun().errorOutput));

        // The one switch the program has: the stand-in tools folder.
        qputenv(toolsDirVariable, m_sim->folder().toUtf8());
        // Must come after the variable is set, because this call is where the paths are looked up.
        m_tools = PlatformTools::forThisSystem();
        // The process id gives each run its own entry name, so two runs at once do not overwrite
        // each other's password and an installed program's entry is left alone.
        m_tools.credentialService =
            u"com.brindlewick.vantorel.e2e."_s + QString::number(QCoreApplication::applicationPid());
        QCOMPARE(m_tools.defaultFmsadminPath(), m_sim->fmsadminPath());
        QCOMPARE(m_tools.elevator, m_sim->folder() + u"/pkexec"_s);
    }

    void init()
    {
        // Undoes what the last row did, such as a stopped server or a closed database, so rows can
        // run in any order or alone.
        QVERIFY(m_sim->reset());
        // Done before the controller is built, so that it starts without values kept from the row
        // before.
        QSettings().clear();
        m_controller = std::make_unique<ServerController>(m_tools);
    }

    void cleanup()
    {
        // Clearing the password saves in the background, so the controller must live until
        // isSavingPassword() is false. Only then is it destroyed.
        if (!controller().password().isEmpty()) {
            controller().setPassword({}); // leaves no item in a credential store
            controller().savePasswordNow();
            QTRY_VERIFY_WITH_TIMEOUT(!controller().isSavingPassword(), TestSupport::scaledTimeout(10000));
        }
        m_controller.reset();
    }

    void cleanupTestCase()
    {
        QVERIFY(m_sim->stop());
        qunsetenv(toolsDirVariable);
    }

    void statusFollowsStopAndStart_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::newRow("plain") << false;
        QTest::newRow("forcing clients off") << true;
    }
    // Goes through a whole stop and start in each row, with the force option as the one
    // difference. Both the log and the journal are checked for it.
    void statusFollowsStopAndStart()
    {
        QFETCH(bool, forced);
        signIn();
        controller().setForceDisconnect(forced);
        controller().refreshStatus();
        // Compared without waiting: the status is already set when refreshStatus() returns. The
        // listings it starts go on in the background.
        QCOMPARE(controller().status(), ServerStatus::running);

        controller().stop();
        QTRY_VERIFY_WITH_TIMEOUT(!controller().isBusy(), timeout());
        // No refresh is asked for here, so the controller must have checked again by itself before
        // it stopped being busy.
        QCOMPARE(controller().status(), ServerStatus::stopped);
        QCOMPARE(controller().logStatus(), LogStatus::success);
        // The line break belongs to the expected text. It shows that nothing follows the user name
        // in the plain row, and only -f in the forced one.
        QVERIFY(controller().log().startsWith(u"$ fmsadmin STOP SERVER -y -u admin"_s +
                                              (forced ? u" -f\n"_s : u"\n"_s)));
        // The command line in the log names the user, but the password must not appear anywhere in
        // it.
        QVERIFY(!controller().log().contains(m_sim->password()));
        // The listings started by the status refresh are in the journal too.
        QList<QJsonObject> stops = m_sim->journal();
        // Keeps only entries whose first word is STOP, so the count below is not upset by the
        // listings.
        stops.removeIf([](const QJsonObject& entry) { return entry[u"words"_s][0] != u"STOP"_s; });
        QCOMPARE(stops.size(), 1);
        QCOMPARE(stops.first()[u"words"_s].toArray(), (QJsonArray{u"STOP"_s, u"SERVER"_s}));
        QCOMPARE(stops.first()[u"force"_s].toBool(), forced);

        controller().start();
        QTRY_VERIFY_WITH_TIMEOUT(!controller().isBusy(), timeout());
        QCOMPARE(controller().status(), ServerStatus::running);
        QCOMPARE(controller().logStatus(), LogStatus::success);
    }

    // Follows two databases through each command in turn, on one controller. Each step relies on
    // the state the step before left: the second resume is refused just because the first one
    // worked.
    void databasesOneByOne()
    {
        signIn();
        // Turned on before the refresh, so that the rows are fetched as well as the count.
        controller().setWatchDatabases(true);
        controller().refreshStatus();
        // All three must be quiet, because a command is followed by new listings. Waiting for the
        // command alone could let a comparison see the rows from before it.
        const auto settled = [this] {
            return !controller().busyDatabaseID() && !controller().isFetchingDatabases() &&
                   !controller().isFetchingDatabaseCount();
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled() && controller().databases().size() == 5, timeout());
        QCOMPARE(controller().databaseCount(), std::optional<int>(5));
        QCOMPARE(controller().databaseListFailure(), std::nullopt);
        // Finds the row by its first column and the status by its heading, so the order of the
        // other columns does not matter. An unknown id gives an empty string, which equals none of
        // the expected states.
        const auto status = [this](const QString& id) {
            for (const QStringList& row : controller().databases()) {
                if (row.value(0) == id)
                    return row.value(controller().databaseColumns().indexOf(u"Status"_s));
            }
            return QString();
        };
        // Takes the newest journal entry for a verb. With no such entry the index is -1 and
        // value() returns an empty object, so the comparison fails instead of reading outside the
        // list.
        const auto lastEntry = [this](const QString& verb) {
            QList<QJsonObject> entries = m_sim->journal();
            entries.removeIf([&](const QJsonObject& entry) { return entry[u"words"_s][0] != verb; });
            return entries.value(entries.size() - 1);
        };

        // Close with a message and a delay: both reach the tool, the row says so, the count drops.
        const QString message = u"Closing for the backup.\nBack at 7."_s;
        controller().closeDatabase(u"1"_s, message, 120);
        // Set before the event loop has run again, so a caller sees the database as busy as soon
        // as closeDatabase() returns.
        QCOMPARE(controller().busyDatabaseID(), std::optional<QString>(u"1"_s));
        QTRY_VERIFY_WITH_TIMEOUT(settled() && status(u"1"_s) == u"Closed"_s, timeout());
        // Polled rather than compared once, since the count has its own fetch and can arrive later
        // than the rows. One closed database out of five leaves four.
        QTRY_COMPARE_WITH_TIMEOUT(controller().databaseCount(), std::optional<int>(4), timeout());
        // The message contains a line break, and it must arrive as one argument with the break in
        // place.
        QCOMPARE(lastEntry(u"CLOSE"_s)[u"message"_s].toString(), message);
        QCOMPARE(lastEntry(u"CLOSE"_s)[u"delay"_s].toString(), u"120"_s);
        QCOMPARE(lastEntry(u"CLOSE"_s)[u"exitCode"_s].toInt(), 0);
        QCOMPARE(controller().logStatus(), LogStatus::success);
        QVERIFY(controller().log().startsWith(u"$ fmsadmin CLOSE 1 -y -u admin"_s));
        QVERIFY(!controller().log().contains(m_sim->password()));

        controller().openDatabase(u"1"_s);
        QTRY_VERIFY_WITH_TIMEOUT(settled() && status(u"1"_s) == u"Normal"_s, timeout());
        QTRY_COMPARE_WITH_TIMEOUT(controller().databaseCount(), std::optional<int>(5), timeout());
        // Only the rows are checked for pausing; the count was last compared after the reopening.
        controller().pauseDatabase(u"3"_s);
        QTRY_VERIFY_WITH_TIMEOUT(settled() && status(u"3"_s) == u"Paused"_s, timeout());
        controller().resumeDatabase(u"3"_s);
        QTRY_VERIFY_WITH_TIMEOUT(settled() && status(u"3"_s) == u"Normal"_s, timeout());

        // The tool's own refusal lands in the log as an error.
        controller().resumeDatabase(u"3"_s);
        // The log still says success from the resume before, so the wait has to include the change
        // to error, not just the end of activity.
        QTRY_VERIFY_WITH_TIMEOUT(settled() && controller().logStatus() == LogStatus::error, timeout());
        QVERIFY(controller().log().contains(u"Error: 10600"_s));

        // Messages to every client and to one.
        controller().sendMessage(std::nullopt, u"-All: \"hello\""_s);
        QTRY_VERIFY_WITH_TIMEOUT(!controller().isSendingMessage(), timeout());
        controller().sendMessage(u"2"_s, u"Just you"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!controller().isSendingMessage(), timeout());
        const QJsonArray messages = m_sim->state()[u"messages"_s].toArray();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0][u"message"_s].toString(), u"-All: \"hello\""_s);
        // No client id means everyone: the recipients must be as many as the clients the
        // simulation holds.
        QCOMPARE(messages[0][u"clients"_s].toArray().size(), m_sim->state()[u"clients"_s].toArray().size());
        // The second message names one client, so its list holds just the number 2.
        QCOMPARE(messages[1][u"clients"_s].toArray(), QJsonArray{2});
        QCOMPARE(lastEntry(u"SEND"_s)[u"client"_s].toString(), u"2"_s);
    }

    // A command that the tool refuses must show as an error in the log and leave the status at
    // running, as the server was up all along.
    void startOfARunningServerFails()
    {
        signIn();
        controller().start();
        QTRY_VERIFY_WITH_TIMEOUT(!controller().isBusy(), timeout());
        QCOMPARE(controller().logStatus(), LogStatus::error);
        QVERIFY(controller().log().contains(u"Error: 10006 (Service already running)"_s));
        QCOMPARE(controller().status(), ServerStatus::running);
    }

    void countsFollowTheCredentials_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<std::optional<int>>("clients");
        QTest::addColumn<std::optional<int>>("databases");
        QTest::newRow("signed in") << u"admin"_s << true << std::optional(4) << std::optional(5);
        QTest::newRow("wrong password")
            << u"admin"_s << false << std::optional<int>() << std::optional<int>();
        // The password is right here, so the missing user name alone must keep both counts empty.
        QTest::newRow("no user name") << QString() << true << std::optional<int>() << std::optional<int>();
    }
    void countsFollowTheCredentials()
    {
        // One test covers both outcomes. A row with counts also checks the parsed columns and then
        // takes the credentials away again.
        QFETCH(QString, user);
        QFETCH(bool, rightPassword);
        QFETCH(std::optional<int>, clients);
        QFETCH(std::optional<int>, databases);
        controller().setUsername(user);
        controller().setPassword(rightPassword ? m_sim->password() : u"wrong"_s);
        controller().savePasswordNow(); // typing done, as when the field is left
        controller().refreshStatus();
        // In the rows without a valid sign-in this wait matters too: a listing that fails late
        // must not be mistaken for one that gave no count.
        waitForListings();
        QCOMPARE(controller().clientCount(), clients);
        QCOMPARE(controller().databaseCount(), databases);
        // The rows that expect no counts are finished; what follows needs listed clients.
        if (!clients)
            return;

        // The fixed-width table, single-space boundaries and accented names included, reads
        // back as the server's own rows.
        QCOMPARE(controller().clientColumns(),
                 (QStringList{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s, u"Ext Privilege"_s}));
        // Index 1 is the second row. The long computer name is followed by the next column after a
        // narrow gap, and the accents make byte and character positions differ, so cutting by
        // bytes would shift the fields.
        QCOMPARE(controller().clients().value(1),
                 (QStringList{u"2"_s, u"José Núñez"_s, u"JOSE-NUNEZ-WORKSTATION-ACCOUNTING-FLOOR-3"_s,
                              u"fmapp"_s}));
        QCOMPARE(controller().clients().value(3),
                 (QStringList{u"4"_s, u"Zoë Ångström"_s, u"iPad de Zoë"_s, u"fmapp"_s}));

        // And they go with the credentials.
        controller().setUsername({});
        // Nothing is awaited afterwards: without a user name the old counts and rows must be gone
        // as soon as the refresh returns.
        controller().refreshStatus();
        QCOMPARE(controller().clientCount(), std::nullopt);
        QCOMPARE(controller().databaseCount(), std::nullopt);
        QVERIFY(controller().clients().isEmpty());
    }

    // Disconnects the same client twice. The first call succeeds and lowers the count, the second
    // meets the server's error for an id that is gone.
    void disconnectionReachesTheServer()
    {
        signIn();
        // The two leading spaces and the final line break are there to be trimmed; the journalled
        // text below starts at the first word and ends with the full stop.
        controller().setDisconnectMessage(u"  Wartung um 18:00 — bitte speichern.\n"_s);
        controller().disconnectClient(u"2"_s);
        // The id is held while the command runs and becomes empty at its end, so it serves as the
        // busy flag.
        QTRY_COMPARE_WITH_TIMEOUT(controller().disconnectingClientID(), std::nullopt, timeout());
        QCOMPARE(controller().log(), u"Client disconnected."_s);
        QCOMPARE(controller().logStatus(), LogStatus::success);

        const QJsonArray disconnections = m_sim->state()[u"disconnections"_s].toArray();
        // Exactly one entry, so the command was not sent twice.
        QCOMPARE(disconnections.size(), 1);
        QCOMPARE(disconnections.first()[u"id"_s].toInt(), 2);
        QCOMPARE(disconnections.first()[u"message"_s].toString(), u"Wartung um 18:00 — bitte speichern."_s);

        controller().refreshStatus();
        waitForListings();
        // Four clients are signed in after a reset, so three are left.
        QCOMPARE(controller().clientCount(), std::optional(3));

        controller().disconnectClient(u"2"_s); // gone already
        QTRY_COMPARE_WITH_TIMEOUT(controller().disconnectingClientID(), std::nullopt, timeout());
        QCOMPARE(controller().logStatus(), LogStatus::error);
        QVERIFY(controller().log().contains(u"Error: 11005 (Disconnect Client invalid ID)"_s));
    }

    void componentCommandsReachTheServer_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("runsAfter");
        QTest::newRow("stop") << u"STOP"_s << u"WPE"_s << u"Stop Web Publishing: done."_s << false;
        QTest::newRow("start") << u"START"_s << u"ODATA"_s << u"Start OData: done."_s << true;
        // Starting something that already runs is reported in words of its own but not as an
        // error, and the component stays up.
        QTest::newRow("start running")
            << u"START"_s << u"ADMINSERVER"_s << u"Admin Server: already running."_s << true;
        // Script Engine serves as the case without process names, so its state is known from the
        // simulation and not from a process list.
        QTest::newRow("restart without process")
            << u"RESTART"_s << u"FMSE"_s << u"Restart Script Engine: done."_s << true;
    }
    void componentCommandsReachTheServer()
    {
        QFETCH(QString, verb);
        QFETCH(QString, id);
        QFETCH(QString, message);
        QFETCH(bool, runsAfter);
        const ServerProcess& process = managed(id);
        signIn();
        // The whole ServerProcess is passed, since the controller needs its display name for the
        // message as well as its id for the command.
        controller().runProcessCommand(verb, process);
        QTRY_COMPARE_WITH_TIMEOUT(controller().busyProcessID(), std::nullopt, timeout());
        QCOMPARE(controller().processMessage(), std::optional(message));
        QVERIFY(!controller().processMessageIsError());
        // Asks the simulation itself, so a cheerful message without any effect would fail here.
        QCOMPARE(m_sim->state()[u"components"_s][id][u"running"_s].toBool(), runsAfter);
        // Components without process names cannot be watched, so there is nothing to compare for
        // them. The others are polled, because the process list may catch up a little later than
        // the command.
        if (!process.processNames.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(controller().isRunning(process), std::optional(runsAfter), timeout());
    }

    void autoRestartChangeReachesTheServer()
    {
        signIn();
        controller().refreshStatus();
        controller().refreshAutoRestartSettings();
        // The starting point after a reset: Admin Server on, Script Engine off. Waiting for this
        // whole map also shows that the settings have been read before one is changed.
        const QMap<QString, bool> first{{u"ADMINSERVER"_s, true}, {u"FMSE"_s, false}};
        QTRY_COMPARE_WITH_TIMEOUT(controller().autoRestartSettings(), first, timeout());

        controller().setAutoRestart(managed(u"FMSE"_s), true);
        // Auto-restart changes share the busy id with the start and stop commands, so the same
        // wait works here.
        QTRY_COMPARE_WITH_TIMEOUT(controller().busyProcessID(), std::nullopt, timeout());
        QCOMPARE(controller().processMessage(), std::optional(u"Auto-restart for Script Engine: on."_s));
        // Read without another refresh, so the controller must have taken over the new value by
        // the time it is no longer busy.
        QCOMPARE(controller().autoRestartSettings().value(u"FMSE"_s), true);
        QVERIFY(controller().log().startsWith(u"$ fmsadmin AUTORESTART FMSE ON\n\n"_s));
        QCOMPARE(m_sim->state()[u"components"_s][u"FMSE"_s][u"autoRestart"_s].toBool(), true);
    }

    void serviceFollowsTheDialog_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("action");
        QTest::addColumn<ServerStatus>("status");
        QTest::addColumn<LogStatus>("logStatus");
        QTest::addColumn<QString>("output");
        // Dismissing the dialog is the user's choice, so the log is neutral, unlike the error of a
        // refusal in the next row. In both the server keeps running.
        QTest::newRow("stop dismissed")
            << u"dismiss"_s << u"stop"_s << ServerStatus::running << LogStatus::neutral << u"Cancelled."_s;
        QTest::newRow("stop refused") << u"refuse"_s << u"stop"_s << ServerStatus::running << LogStatus::error
                                      << u"Error executing command as another user: Not authorized"_s;
        // Stopping the service gives serviceOffline, not stopped: the helper process goes as well
        // as the server. A silent success is logged as "(no output)".
        QTest::newRow("stop") << u"allow"_s << u"stop"_s << ServerStatus::serviceOffline << LogStatus::success
                              << u"(no output)"_s;
        QTest::newRow("start") << u"allow"_s << u"start"_s << ServerStatus::running << LogStatus::success
                               << u"(no output)"_s;
    }
    void serviceFollowsTheDialog()
    {
        QFETCH(QString, answer);
        QFETCH(QString, action);
        QFETCH(ServerStatus, status);
        QFETCH(LogStatus, logStatus);
        QFETCH(QString, output);
        if (action == u"start"_s)
            QCOMPARE(m_sim->tool(u"pkexec"_s, m_tools.elevatedArguments(u"stop"_s)).exitCode, 0);
        QVERIFY(m_sim->setDialogAnswer(answer));
        // Taken after the answer is set, so the comparison at the end covers just what the service
        // command did.
        const QJsonObject before = m_sim->state();

        action == u"start"_s ? controller().startService() : controller().stopService();
        QTRY_VERIFY_WITH_TIMEOUT(!controller().isBusy(), timeout());
        QCOMPARE(controller().status(), status);
        QCOMPARE(controller().logStatus(), logStatus);
        // The log shows the systemctl command that the user would recognise, not the elevated call
        // behind it.
        QVERIFY2(controller().log().startsWith(u"$ systemctl "_s + action + u" fmshelper\n\n"_s + output),
                 qPrintable(controller().log()));
        // An exact match of the whole state shows that a dismissed or refused dialog changed
        // nothing at all.
        if (answer != u"allow"_s)
            QCOMPARE(m_sim->state(), before);
    }
};

QTEST_GUILESS_MAIN(ControllerSimulatedTest)
#include "tst_controller_simulated.moc"
