// The controller's construction and its settings.

#include "CommandLine.h"
#include "ServerController.h"
#include "StandInTools.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QSize>
#include <QTest>
#include <QTimer>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Checks what the controller starts with, what it writes to the settings and the credential store,
// and what it reports when a write fails. The tests use real QSettings, redirected to a temporary
// folder and emptied before each test, so a test can plant values before it builds a controller
// and read back what the controller wrote. Building a second controller in the same test plays the
// next start of the program. Passwords go to the session's Secret Service, which lies outside that
// folder, so the tests that store one remove it again themselves.
class TestServerController : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, since the settings stay redirected into it for the whole
    // run.
    QTemporaryDir m_settingsDir;
    // Shared by the rows of choosesTheFmsadminPath(), which therefore removes what an earlier row
    // left.
    QTemporaryDir m_files;
    // Found out once in initTestCase(), so the session bus is not asked again for each test.
    bool m_keyring = false;

    void requireKeyring()
    {
        if (m_keyring)
            return;
        if (TestSupport::keyringRequired())
            QFAIL("no Secret Service on the session bus; CI must start one");
        QSKIP("no Secret Service on the session bus");
    }

    // A new QSettings object, synchronised first, shows what is stored now, including what the
    // controller wrote through an object of its own.
    static QStringList storedKeys()
    {
        QSettings settings;
        settings.sync();
        return settings.allKeys();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A QSettings object built without arguments takes its file from these two names, so they
        // are set before the first one is created.
        QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
        QCoreApplication::setApplicationName(u"VantorelControllerTests"_s);
        TestSupport::useTemporarySettings(m_settingsDir);
        m_keyring = TestSupport::secretServiceAvailable();
    }

    // QTest calls this before each test function and each data row. Without it a path stored by
    // one test would decide which fmsadmin the next controller picks.
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

    // The first existing candidate wins: with both present the index is 0, with the first missing
    // 1, and with neither the built-in path is used although no file was found.
    void choosesTheFmsadminPath_data()
    {
        QTest::addColumn<bool>("firstExists");
        QTest::addColumn<bool>("secondExists");
        QTest::addColumn<int>("expected"); // index of the candidate, -1 for the built-in default
        QTest::newRow("both present") << true << true << 0;
        QTest::newRow("only the second") << false << true << 1;
        QTest::newRow("neither") << false << false << -1;
    }
    void choosesTheFmsadminPath()
    {
        QFETCH(bool, firstExists);
        QFETCH(bool, secondExists);
        QFETCH(int, expected);
        const QString first = m_files.filePath(u"first/fmsadmin"_s);
        // The folder name has a space in it, so a candidate path must be taken whole.
        const QString second = m_files.filePath(u"second dir/fmsadmin"_s);
        QDir(m_files.path()).mkpath(u"first"_s);
        QDir(m_files.path()).mkpath(u"second dir"_s);
        // The row with both files runs first and leaves them behind; without the removal the later
        // rows would still find them.
        QFile::remove(first);
        QFile::remove(second);
        if (firstExists)
            TestSupport::writeScript(m_files.filePath(u"first"_s), u"fmsadmin"_s, {});
        if (secondExists)
            TestSupport::writeScript(m_files.filePath(u"second dir"_s), u"fmsadmin"_s, {});

        StandInTools tools;
        PlatformTools platform = tools.platform();
        platform.fmsadminCandidates = {first, second};
        const ServerController controller(platform);

        const QString path = expected == 0 ? first : expected == 1 ? second : u"/usr/local/bin/fmsadmin"_s;
        QCOMPARE(controller.fmsadminPath(), path);
        if (expected >= 0) {
            QCOMPARE(controller.log(), u"Ready."_s);
            QCOMPARE(controller.logStatus(), LogStatus::neutral);
        } else {
            QCOMPARE(controller.log(),
                     u"fmsadmin not found at /usr/local/bin/fmsadmin. Set the correct path in Settings."_s);
            QCOMPARE(controller.logStatus(), LogStatus::error);
        }
        // Construction checks nothing: the status stays unknown and there is no time of a last
        // check until one is asked for.
        QCOMPARE(controller.status(), ServerStatus::unknown);
        QVERIFY(!controller.lastChecked().isValid());
        // The chosen path is not stored until it is assigned.
        QVERIFY(storedKeys().isEmpty());
    }

    // A stored string counts as the user's choice even if no file is there. That includes the
    // empty string, which is a stored value and not an absent one, so the message reads "not found
    // at ." with nothing before the full stop.
    void usesAStoredPathAsStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("log");
        QTest::newRow("missing file")
            << u"/nowhere/fmsadmin"_s
            << u"fmsadmin not found at /nowhere/fmsadmin. Set the correct path in Settings."_s;
        QTest::newRow("empty") << QString() << u"fmsadmin not found at . Set the correct path in Settings."_s;
    }
    void usesAStoredPathAsStored()
    {
        QFETCH(QString, stored);
        QFETCH(QString, log);
        StandInTools tools; // its fmsadmin is a valid candidate, which must not be tried
        // The temporary object writes its value out when it is destroyed at the end of this
        // statement, before the controller is built.
        QSettings().setValue(u"fmsadminPath"_s, stored);
        const ServerController controller(tools.platform());
        QCOMPARE(controller.fmsadminPath(), stored);
        QCOMPARE(controller.log(), log);
        QCOMPARE(controller.logStatus(), LogStatus::error);
    }

    // None of these values is a string. The bytes matter most: QVariant would convert them to
    // "/a/fmsadmin" on request, so this row shows that the stored type decides and not whether a
    // conversion works.
    void readsAStoredPathThatIsNoStringAsNothingStored_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("list") << QVariant(QStringList{u"/a/fmsadmin"_s, u"/b/fmsadmin"_s});
        QTest::newRow("bytes") << QVariant(QByteArray("/a/fmsadmin"));
        QTest::newRow("size") << QVariant(QSize(4, 2));
    }
    void readsAStoredPathThatIsNoStringAsNothingStored()
    {
        QFETCH(QVariant, stored);
        StandInTools tools;
        QSettings().setValue(u"fmsadminPath"_s, stored);
        const ServerController controller(tools.platform());
        QCOMPARE(controller.fmsadminPath(), tools.platform().defaultFmsadminPath());
        QCOMPARE(controller.log(), u"Ready."_s);
    }

    void loadsStoredSettingsAndWritesNothing()
    {
        StandInTools tools;
        {
            // The inner block ends this object's life, so the values are written before the keys
            // are listed and the controller reads them.
            QSettings settings;
            settings.setValue(u"fmsadminUsername"_s, u"admin"_s);
            settings.setValue(u"forceDisconnect"_s, true);
            settings.setValue(u"disconnectMessage"_s, u"Back soon"_s);
        }
        const QStringList before = storedKeys();
        ServerController controller(tools.platform());
        QCOMPARE(controller.username(), u"admin"_s);
        QCOMPARE(controller.forceDisconnect(), true);
        QCOMPARE(controller.disconnectMessage(), u"Back soon"_s);
        QCOMPARE(controller.autoRefreshClients(), true);
        // The password is not loaded during construction;
        // keepsThePasswordOnlyInTheCredentialStore() shows when it is.
        QCOMPARE(controller.password(), QString());
        // Compares the names of the keys, so a default that construction stored would show up as
        // an extra one.
        QCOMPARE(storedKeys(), before);
        QCOMPARE(controller.fmsadminPath(), tools.fmsadminPath());
        QVERIFY(!controller.hasRefreshTimer());

        // autoRefreshClients is never stored: the next start has it on again.
        controller.setAutoRefreshClients(false);
        const ServerController next(tools.platform());
        QCOMPARE(next.autoRefreshClients(), true);
    }

    // Each setter has to store its value before it returns, since no event loop runs here and the
    // controller is still alive when the settings are read. The values include a non-ASCII letter
    // and a line break, which must survive the way to the file and back.
    void writesEachSettingThroughAtOnce()
    {
        StandInTools tools;
        ServerController controller(tools.platform());
        QSignalSpy changed(&controller, &ServerController::changed);
        QSignalSpy pathChanged(&controller, &ServerController::fmsadminPathChanged);

        controller.setFmsadminPath(u"/opt/x/fmsadmin"_s);
        controller.setFmsadminPath(u"/opt/x/fmsadmin"_s); // the same value notifies again
        controller.setUsername(u"zoë"_s);
        controller.setForceDisconnect(true);
        controller.setDisconnectMessage(u"Closing\nfor backup"_s);
        QCOMPARE(pathChanged.count(), 2);
        // Each of the five calls emits changed(), the repeated path included; the two path calls
        // emit fmsadminPathChanged() as well.
        QCOMPARE(changed.count(), 5);

        // Read by a fresh settings object, as the next start will.
        QSettings settings;
        QCOMPARE(settings.value(u"fmsadminPath"_s).toString(), u"/opt/x/fmsadmin"_s);
        QCOMPARE(settings.value(u"fmsadminUsername"_s).toString(), u"zoë"_s);
        QCOMPARE(settings.value(u"forceDisconnect"_s).toBool(), true);
        QCOMPARE(settings.value(u"disconnectMessage"_s).toString(), u"Closing\nfor backup"_s);

        const ServerController next(tools.platform());
        QCOMPARE(next.fmsadminPath(), u"/opt/x/fmsadmin"_s);
        QCOMPARE(next.username(), u"zoë"_s);
        QCOMPARE(next.forceDisconnect(), true);
        QCOMPARE(next.disconnectMessage(), u"Closing\nfor backup"_s);
    }

    // Follows one password through its life: stored without a user name, moved to a new one,
    // replaced, loaded by the next start and at last removed. Each stage has a controller of its
    // own or waits for the save to end, because the store answers asynchronously and is read here
    // from outside the controller.
    void keepsThePasswordOnlyInTheCredentialStore()
    {
        requireKeyring();
        StandInTools tools;
        const QString service = tools.platform().credentialService;
        // Starts the save without waiting for typing to pause, then runs the event loop until the
        // store has answered. It returns false if that takes too long.
        const auto saved = [](ServerController& controller) {
            controller.savePasswordNow();
            return QTest::qWaitFor([&] { return !controller.isSavingPassword(); },
                                   TestSupport::scaledTimeout(10000));
        };
        {
            ServerController controller(tools.platform());
            controller.setPassword(u"päss-default"_s); // no user name: account "default"
            QVERIFY(saved(controller));
            QCOMPARE(TestSupport::storedPassword(service, u"default"_s), u"päss-default"_s);

            // The password goes with a new user name; a later one replaces it there.
            controller.setUsername(u"admin"_s);
            QVERIFY(saved(controller));
            QCOMPARE(TestSupport::storedPassword(service, u"admin"_s), u"päss-default"_s);
            // An empty result means the old account no longer holds the password, so it was moved
            // and not copied.
            QCOMPARE(TestSupport::storedPassword(service, u"default"_s), QString());
            controller.setPassword(u"päss-admin"_s);
            QVERIFY(saved(controller));
            QCOMPARE(TestSupport::storedPassword(service, u"admin"_s), u"päss-admin"_s);
            QCOMPARE(TestSupport::storedPassword(service, u"default"_s), QString());
            QVERIFY(!controller.passwordStoreFailed());
        }
        // The next start loads the password of the stored user name at its first status check, not
        // while the window is still being built, and uses it as soon as the store answers.
        {
            ServerController next(tools.platform());
            QCOMPARE(next.password(), QString());
            // Gives events time to run, so a load that construction had merely scheduled would be
            // noticed.
            QTest::qWait(200);
            QCOMPARE(next.password(), QString());
            next.refreshStatus();
            QTRY_COMPARE_WITH_TIMEOUT(next.password(), u"päss-admin"_s, TestSupport::scaledTimeout(10000));
            QVERIFY(next.isPasswordKnown());
        }

        // No settings file holds it.
        QSettings settings;
        settings.sync();
        QFile file(settings.fileName());
        // The file exists because the user name was stored above, so a failure to open it is a
        // real one.
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Both passwords used above begin with these letters, so one search covers them.
        QVERIFY(!file.readAll().contains("päss"));

        // An empty password removes the item.
        {
            ServerController cleared(tools.platform());
            // The stored user name is still "admin", so the empty password applies to that
            // account.
            cleared.setPassword({});
            QVERIFY(saved(cleared));
        }
        QCOMPARE(TestSupport::storedPassword(service, u"admin"_s), QString());
        TestSupport::storePassword({}, service, u"default"_s);
    }

    void neverWaitsForTheStore()
    {
        // Neither construction nor an assignment lets other events run, as a wait for the store would.
        StandInTools tools;
        bool otherEventRan = false;
        // A zero timer fires the first time any event loop runs, so the flag betrays even a short
        // nested loop inside the calls below.
        QTimer::singleShot(0, this, [&] { otherEventRan = true; });
        ServerController controller(tools.platform());
        controller.setPassword(u"abc"_s);
        controller.savePasswordNow();
        QVERIFY(!otherEventRan);
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
        // No user name is stored, so the password went to the account "default" and is removed
        // there.
        TestSupport::storePassword({}, tools.platform().credentialService, u"default"_s);
    }

    void settingsThatCannotBeWrittenAreReportedOnce_data()
    {
        QTest::addColumn<bool>("readOnlyFile");
        QTest::newRow("read-only settings file") << true;
        QTest::newRow("settings folder cannot be made") << false;
    }
    void settingsThatCannotBeWrittenAreReportedOnce()
    {
        QFETCH(bool, readOnlyFile);
        StandInTools tools;
        QTemporaryDir unwritable;
        if (readOnlyFile) {
            if (::geteuid() == 0)
                QSKIP("permissions do not hold for root");
            // The file has to exist before it can be made read-only, and this write creates it.
            QSettings().setValue(u"fmsadminPath"_s, u"/stored/fmsadmin"_s);
            QSettings().sync();
            QFile::setPermissions(QSettings().fileName(), QFileDevice::ReadOwner);
        } else {
            // The settings would go into a folder below a plain file, which even root cannot make.
            TestSupport::writeScript(unwritable.path(), u"file"_s, {});
            for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
                QSettings::setPath(format, QSettings::UserScope, unwritable.filePath(u"file"_s));
        }
        // Built after the settings have become unwritable. It still reports no failure, because
        // construction writes nothing.
        ServerController controller(tools.platform());
        QVERIFY(!controller.settingsWriteFailed());
        QSignalSpy reported(&controller, &ServerController::settingsWriteFailedChanged);
        controller.setFmsadminPath(u"/elsewhere/fmsadmin"_s);
        QVERIFY(controller.settingsWriteFailed());
        controller.setUsername(u"admin"_s);
        controller.setForceDisconnect(true);
        // Three setters fail to write, yet the signal comes once, when the state changes from
        // working to failed.
        QCOMPARE(reported.count(), 1);
        // The new value holds for this run although it could not be stored.
        QCOMPARE(controller.fmsadminPath(), u"/elsewhere/fmsadmin"_s);

        // Without write permission, init() could not empty the settings for the next row.
        if (readOnlyFile)
            QFile::setPermissions(QSettings().fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Undoes the setPath() calls of the other row, which apply to the whole process.
        TestSupport::useTemporarySettings(m_settingsDir);
    }
};

QTEST_GUILESS_MAIN(TestServerController)
#include "tst_servercontroller.moc"
