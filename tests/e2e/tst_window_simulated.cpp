// The real main window and controller against the simulated FileMaker Server: what the user does
// in the window reaches the server, and what the server does shows in the window.

#include "AppDelegate.h"
#include "ContentView.h"
#include "EventLogFeed.h"
#include "EventLogFilter.h"
#include "EventLogModel.h"
#include "EventLogView.h"
#include "ServerController.h"
#include "SheetHost.h"
#include "Simulation.h"
#include "SymbolWidgets.h"
#include "TestSupport.h"
#include "UpdateChecker.h"

#include <QJsonArray>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test builds its own simulation, delegate and window, so the tests share nothing but the
// settings prepared in initTestCase(). The tools variable is set before
// PlatformTools::forThisSystem() is called, and the delegate is built from the platform that call
// returns. What the window shows is compared with what the simulation reports about itself.
class TestWindowSimulated : public QObject {
    Q_OBJECT

private:
    // Belongs to the test object, so the folder outlasts every test function that reads or writes
    // settings.
    QTemporaryDir m_settingsDir;

    // An upper limit, not a delay: the QTRY macros go on as soon as their condition holds.
    static int settle() { return TestSupport::scaledTimeout(15000); }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
        QCoreApplication::setApplicationName(u"VantorelWindowSimulated"_s);
        // The names come first because a default QSettings picks its store from them; the value
        // below is written only once the temporary folder is in place.
        TestSupport::useTemporarySettings(m_settingsDir);
        QSettings().setValue(u"autoCheckForUpdatesOnLaunch"_s, false);
    }

    void serverEventsFollowTheSimulatedLog()
    {
        Simulation simulation;
        QVERIFY2(simulation.isStarted(), qPrintable(simulation.startRun().errorOutput));
        qputenv("VANTOREL_TOOLS_DIR", simulation.folder().toLocal8Bit());
        qputenv("VANTOREL_SERVER_DIR", (simulation.folder() + u"/server"_s).toLocal8Bit());
        PlatformTools platform = PlatformTools::forThisSystem();
        // Cleared at once, because stopAndStartFromTheWindow() sets only the tools variable and
        // would otherwise still see this simulation's server folder.
        qunsetenv("VANTOREL_TOOLS_DIR");
        qunsetenv("VANTOREL_SERVER_DIR");
        UpdateConnection connection = UpdateConnection::forThisRelease();
        // A loopback address, so an update check from this test stays on the machine.
        connection.versionURL = QUrl(u"https://127.0.0.1:9/software/vantorel/version.json"_s);
        AppDelegate delegate(platform, connection);
        ContentView view(delegate.controller(), delegate.updateChecker(), delegate.shell());
        view.show();

        view.setShowEventLog(true);
        auto* sheet = qobject_cast<EventLogView*>(view.sheets().currentSheet());
        QVERIFY(sheet);
        // The rows must have arrived before the filter is checked: an empty model would also give
        // zero errors and prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(sheet->model()->rowCount() > 10, settle());
        QVERIFY(sheet->feed()->problem().isEmpty());
        sheet->filter()->setLevels(EventLogFilter::Levels::errors);
        QCOMPARE(sheet->filter()->rowCount(), 0);

        // The server starts logging errors, then rotates its log: the sheet follows both.
        QCOMPARE(simulation.launcher(u"events"_s, {u"errors"_s}).exitCode, 0);
        QTRY_COMPARE_WITH_TIMEOUT(sheet->filter()->rowCount(), 1, settle());
        // Taken after the first error has arrived. If it is 12, at least 14 rows are needed below:
        // one for the second error and at least one more from the rotation. The filter's count of
        // 2 shows that the first error outlived the rotation.
        const int before = sheet->model()->rowCount();
        QCOMPARE(simulation.launcher(u"rotate-log"_s).exitCode, 0);
        QCOMPARE(simulation.launcher(u"events"_s, {u"errors"_s}).exitCode, 0);
        QTRY_COMPARE_WITH_TIMEOUT(sheet->filter()->rowCount(), 2, settle());
        QVERIFY(sheet->model()->rowCount() >= before + 2);
        QVERIFY(sheet->feed()->problem().isEmpty());
    }

    void stopAndStartFromTheWindow()
    {
        Simulation simulation;
        QVERIFY2(simulation.isStarted(), qPrintable(simulation.startRun().errorOutput));
        qputenv("VANTOREL_TOOLS_DIR", simulation.folder().toLocal8Bit());
        PlatformTools platform = PlatformTools::forThisSystem();
        qunsetenv("VANTOREL_TOOLS_DIR");
        // Set before the delegate takes the platform, so the password of this test is filed under
        // a name of its own.
        platform.credentialService = u"com.brindlewick.vantorel.tests.window"_s;
        UpdateConnection connection = UpdateConnection::forThisRelease();
        connection.versionURL = QUrl(u"https://127.0.0.1:9/software/vantorel/version.json"_s);

        AppDelegate delegate(platform, connection);
        ServerController& controller = delegate.controller();
        controller.setUsername(simulation.user());
        controller.setPassword(simulation.password());
        ContentView view(controller, delegate.updateChecker(), delegate.shell());
        view.show();

        // Showing the window starts the refresh: the server runs and its figures appear.
        QTRY_COMPARE_WITH_TIMEOUT(controller.status(), ServerStatus::running, settle());
        // Read from the simulation instead of written here as a number, so the test holds for
        // whatever clients it starts with.
        const int clients = int(simulation.state().value(u"clients"_s).toArray().size());
        QTRY_COMPARE_WITH_TIMEOUT(controller.clientCount(), std::optional<int>(clients), settle());

        // Stop, confirmed in the alert, stops the simulated Database Server.
        view.commandButton(ServerCommand::stop)->click();
        // The click has to return while the alert is still open; an alert that ran its own event
        // loop would keep the test from reaching this line.
        QMessageBox* alert = view.confirmationAlert();
        QVERIFY(alert);
        // Found by object name, so the label may change without breaking the test.
        alert->findChild<QPushButton*>(u"destructiveButton"_s)->click();
        QTRY_COMPARE_WITH_TIMEOUT(controller.status(), ServerStatus::stopped, settle());
        // Asks the simulation itself, so a controller that merely assumed success would not pass.
        QVERIFY(!simulation.state().value(u"databaseServer"_s).toBool());
        QCOMPARE(controller.logStatus(), LogStatus::success);
        QVERIFY(!controller.log().contains(simulation.password()));
        QVERIFY(!view.commandButton(ServerCommand::stop)->isEnabled());
        // No value, as opposed to zero: a stopped server has no client count at all.
        QTRY_COMPARE_WITH_TIMEOUT(controller.clientCount(), std::nullopt, settle());

        // Start runs at once and brings it back.
        QVERIFY(view.commandButton(ServerCommand::start)->isEnabled());
        view.commandButton(ServerCommand::start)->click();
        QTRY_COMPARE_WITH_TIMEOUT(controller.status(), ServerStatus::running, settle());
        QVERIFY(simulation.state().value(u"databaseServer"_s).toBool());

        controller.setPassword({}); // leave no item in the test keyring
        controller.savePasswordNow();
        // The save may still be running when savePasswordNow() returns, and the controller goes
        // away with the delegate at the end of this function.
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
    }
};

QTEST_MAIN(TestWindowSimulated)
#include "tst_window_simulated.moc"
