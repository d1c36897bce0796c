// Announcements against the simulated FileMaker Server, received by a recording notification
// service on the private session bus: what this program does is not announced, what happens
// behind its back is announced once, and the user's switch silences both.

#include "ChangeNotifications.h"
#include "DesktopNotifier.h"
#include "ServerController.h"
#include "Simulation.h"
#include "TestSupport.h"
#include "TrayPreferences.h"

#include <QDBusConnection>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The desktop's notification service, keeping what it is asked to show.
class RecordingNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        QString app;
        QString summary;
        QString body;
    };
    QList<Shown> shown;

public Q_SLOTS:
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int)
    {
        shown << Shown{app, summary, body};
        return uint(shown.size());
    }
    QStringList GetCapabilities() { return {u"body"_s}; }
};

} // namespace

class TestNotificationsSimulated : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    RecordingNotifications m_recorder;

    static int settle() { return TestSupport::scaledTimeout(15000); }

    QStringList summaries() const
    {
        QStringList result;
        for (const RecordingNotifications::Shown& shown : m_recorder.shown)
            result << shown.summary;
        return result;
    }

    // Checks until the status is `status`, then once more, letting any announcement arrive.
    static bool checkUntil(ServerController& controller, ServerStatus status)
    {
        QDeadlineTimer deadline(settle());
        while (!deadline.hasExpired()) {
            controller.refreshStatus();
            if (controller.status() == status)
                break;
            QTest::qWait(200);
        }
        controller.refreshStatus();
        QTest::qWait(300);
        return controller.status() == status;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus: run under scripts/with-test-session.sh");
        QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
        QCoreApplication::setApplicationName(u"VantorelNotifications"_s);
        TestSupport::useTemporarySettings(m_settingsDir);
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"recorder"_s);
        QVERIFY(bus.registerObject(u"/org/freedesktop/Notifications"_s, &m_recorder,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(u"org.freedesktop.Notifications"_s));
    }

    void cleanupTestCase() { QDBusConnection::disconnectFromBus(u"recorder"_s); }

    void announcesWhatHappensBehindItsBack()
    {
        Simulation simulation;
        QVERIFY2(simulation.isStarted(), qPrintable(simulation.startRun().errorOutput));
        qputenv("VANTOREL_TOOLS_DIR", simulation.folder().toLocal8Bit());
        PlatformTools platform = PlatformTools::forThisSystem();
        qunsetenv("VANTOREL_TOOLS_DIR");
        platform.credentialService = u"com.brindlewick.vantorel.tests.notifications"_s;

        ServerController controller(platform);
        controller.setUsername(simulation.user());
        controller.setPassword(simulation.password());
        controller.savePasswordNow(); // typing done, as when the field is left
        TrayPreferences preferences;
        QVERIFY(preferences.notifyStatusChanges());
        bool windowAway = false;
        const std::unique_ptr<DesktopNotifier> notifier = DesktopNotifier::forThisSystem(nullptr);
        ChangeNotifications notifications(controller, preferences, u"vm"_s, *notifier,
                                          [&windowAway] { return windowAway; });

        // The first check finds the server running: no news.
        QVERIFY(checkUntil(controller, ServerStatus::running));
        QCOMPARE(summaries(), QStringList());

        // The program's own stop and start, with the window in view: nothing to say.
        controller.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isBusy(), settle());
        QVERIFY2(controller.logStatus() == LogStatus::success, qPrintable(controller.log()));
        QVERIFY(checkUntil(controller, ServerStatus::stopped));
        controller.start();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isBusy(), settle());
        QVERIFY(checkUntil(controller, ServerStatus::running));
        QCOMPARE(summaries(), QStringList());

        // A stop behind its back is announced once, with the server's name.
        QCOMPARE(simulation.fmsadmin(QStringList{u"STOP"_s, u"SERVER"_s, u"-y"_s} + simulation.credentials())
                     .exitCode,
                 0);
        QVERIFY(checkUntil(controller, ServerStatus::stopped));
        QVERIFY(checkUntil(controller, ServerStatus::stopped));
        QTRY_COMPARE_WITH_TIMEOUT(summaries(), QStringList{u"FileMaker Server stopped"_s}, settle());
        QVERIFY(m_recorder.shown.first().body.startsWith(u"vm at "_s));
        QCOMPARE(m_recorder.shown.first().app, QCoreApplication::applicationName());

        // A command of the user's that ends while the window is away tells how it went, and only that.
        windowAway = true;
        controller.start();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isBusy(), settle());
        QVERIFY(checkUntil(controller, ServerStatus::running));
        QTRY_COMPARE_WITH_TIMEOUT(
            summaries(), (QStringList{u"FileMaker Server stopped"_s, u"Start Database Server: done."_s}),
            settle());
        windowAway = false;
        for (const RecordingNotifications::Shown& shown : std::as_const(m_recorder.shown))
            QVERIFY(!shown.summary.contains(simulation.password()) &&
                    !shown.body.contains(simulation.password()));

        // Switched off: the same stop behind its back goes unannounced.
        m_recorder.shown.clear();
        preferences.setNotifyStatusChanges(false);
        QCOMPARE(QSettings().value(u"notifyStatusChanges"_s).toBool(), false);
        QCOMPARE(simulation.fmsadmin(QStringList{u"STOP"_s, u"SERVER"_s, u"-y"_s} + simulation.credentials())
                     .exitCode,
                 0);
        QVERIFY(checkUntil(controller, ServerStatus::stopped));
        // Switched on again, the next announcement (a command of the user's ending while the window
        // is away) arrives after anything the silenced stop could have sent: only it is there.
        preferences.setNotifyStatusChanges(true);
        windowAway = true;
        controller.start();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isBusy(), settle());
        QTRY_VERIFY_WITH_TIMEOUT(!summaries().isEmpty(), settle());
        QCOMPARE(summaries(), QStringList{u"Start Database Server: done."_s});
        windowAway = false;

        controller.setPassword({}); // leave no item in the test keyring
    }
};

QTEST_GUILESS_MAIN(TestNotificationsSimulated)
#include "tst_notifications_simulated.moc"
