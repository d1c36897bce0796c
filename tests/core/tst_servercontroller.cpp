// The controller's construction and its settings.

#include "CommandLine.h"
#include "KeychainHelper.h"
#include "ServerController.h"
#include "StandInTools.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestServerController : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_files;
    bool m_keyring = false;

    void requireKeyring()
    {
        if (m_keyring)
            return;
        if (TestSupport::keyringRequired())
            QFAIL("no Secret Service on the session bus; CI must start one");
        QSKIP("no Secret Service on the session bus");
    }

    static QStringList storedKeys()
    {
        QSettings settings;
        settings.sync();
        return settings.allKeys();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
        QCoreApplication::setApplicationName(u"VantorelControllerTests"_s);
        TestSupport::useTemporarySettings(m_settingsDir);
        m_keyring = TestSupport::secretServiceAvailable();
    }

    void init()
    {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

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
        const QString second = m_files.filePath(u"second dir/fmsadmin"_s);
        QDir(m_files.path()).mkpath(u"first"_s);
        QDir(m_files.path()).mkpath(u"second dir"_s);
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
        QCOMPARE(controller.status(), ServerStatus::unknown);
        QVERIFY(!controller.lastChecked().isValid());
        // The chosen path is not stored until it is assigned.
        QVERIFY(storedKeys().isEmpty());
    }

    void usesAStoredPathAsStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("log");
        QTest::newRow("missing file") << u"/nowhere/fmsadmin"_s
                                      << u"fmsadmin not found at /nowhere/fmsadmin. Set the correct path in Settings."_s;
        QTest::newRow("empty") << QString() << u"fmsadmin not found at . Set the correct path in Settings."_s;
    }
    void usesAStoredPathAsStored()
    {
        QFETCH(QString, stored);
        QFETCH(QString, log);
        StandInTools tools; // its fmsadmin is a valid candidate, which must not be tried
        QSettings().setValue(u"fmsadminPath"_s, stored);
        const ServerController controller(tools.platform());
        QCOMPARE(controller.fmsadminPath(), stored);
        QCOMPARE(controller.log(), log);
        QCOMPARE(controller.logStatus(), LogStatus::error);
    }

    void loadsStoredSettingsAndWritesNothing()
    {
        StandInTools tools;
        {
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
        QCOMPARE(controller.password(), QString());
        QCOMPARE(storedKeys(), before);
        QCOMPARE(controller.fmsadminPath(), tools.fmsadminPath());
        QVERIFY(!controller.hasRefreshTimer());

        // autoRefreshClients is never stored: the next start has it on again.
        controller.setAutoRefreshClients(false);
        const ServerController next(tools.platform());
        QCOMPARE(next.autoRefreshClients(), true);
    }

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

    void keepsThePasswordOnlyInTheCredentialStore()
    {
        requireKeyring();
        StandInTools tools;
        const QString service = tools.platform().credentialService;
        {
            ServerController controller(tools.platform());
            controller.setPassword(u"päss-default"_s); // no user name: account "default"
            QCOMPARE(KeychainHelper::loadPassword(service, u"default"_s), u"päss-default"_s);

            // A new user name moves nothing; the password is saved under it when next assigned.
            controller.setUsername(u"admin"_s);
            QCOMPARE(KeychainHelper::loadPassword(service, u"admin"_s), QString());
            controller.setPassword(u"päss-admin"_s);
            QCOMPARE(KeychainHelper::loadPassword(service, u"admin"_s), u"päss-admin"_s);
            QCOMPARE(KeychainHelper::loadPassword(service, u"default"_s), u"päss-default"_s);
        }
        // The next start loads the password of the stored user name.
        QCOMPARE(ServerController(tools.platform()).password(), u"päss-admin"_s);

        // No settings file holds it.
        QSettings settings;
        settings.sync();
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("päss"));

        // An empty password removes the item.
        ServerController(tools.platform()).setPassword({});
        QCOMPARE(KeychainHelper::loadPassword(service, u"admin"_s), QString());
        KeychainHelper::savePassword({}, service, u"default"_s);
    }
};

QTEST_GUILESS_MAIN(TestServerController)
#include "tst_servercontroller.moc"
