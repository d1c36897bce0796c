// The Health section, its settings tab, the tray's dot and the announcements, on a monitor that
// reads a real server folder; announcements go to a recording notification service on the
// private session bus.

#include "DesktopNotifier.h"
#include "HealthMonitor.h"
#include "HealthNotifications.h"
#include "HealthPresentation.h"
#include "HealthSection.h"
#include "SettingsHealthTab.h"
#include "StatusDot.h"
#include "TestSupport.h"
#include "TrayPreferences.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

// Q_CLASSINFO exports the slots under the standard interface name instead of one made from the
// class name, so a notification call addressed to that interface lands here.
class RecordingNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Summaries in order of arrival. The tests compare the whole list, so one announcement too
    // many fails them as surely as a missing one.
    QStringList summaries;

public Q_SLOTS:
    // Qt D-Bus finds the slot by its argument types, so unused parameters must stay, in this
    // order, or the call finds no match.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&,
                const QStringList&, const QVariantMap&, int)
    {
        summaries << summary;
        // The new length serves as the notification's id: 1 for the first, then 2, and so not 0,
        // which the protocol keeps for "replaces nothing".
        return uint(summaries.size());
    }
    QStringList GetCapabilities() { return {u"body"_s}; }
};

// A server folder whose one backup run is `ageHours` old; dated again on every call.
void dateBackup(const QString& server, int ageHours)
{
    const QString run = server + u"/Data/Backups/Daily"_s;
    QDir().mkpath(run);
    QFile file(run + u"/Sample.fmp12"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const auto at = std::chrono::system_clock::now() - std::chrono::hours(ageHours);
    // Dating comes after the file is written and closed, since creating it changes the folder's
    // own time. File and folder get the same time, so the age is the same whichever of them is
    // read.
    for (const QString& path : {file.fileName(), run})
        std::filesystem::last_write_time(path.toStdString(), std::chrono::file_clock::from_sys(at));
}

bool readAll(HealthMonitor& monitor)
{
    // The readings arrive through the event loop, which qWaitFor keeps running. The result is
    // false if some kind still has no reading at the timeout.
    monitor.checkNow();
    return QTest::qWaitFor(
        [&] {
            return std::all_of(std::begin(healthItemKinds), std::end(healthItemKinds),
                               [&](HealthItemKind kind) { return monitor.hasRead(kind); });
        },
        TestSupport::scaledTimeout(20000));
}

} // namespace

class TestHealthViews : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    void initTestCase()
    {
        // QSettings objects made without arguments find their store by these two names, so they
        // are set before the first one is created.
        QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
        QCoreApplication::setApplicationName(u"VantorelHealthViews"_s);
        TestSupport::useTemporarySettings(m_settingsDir);
    }

    void init()
    {
        // Runs before each test and each data row, so limits, folders and switches stored by one
        // test do not reach the next.
        QSettings settings;
        settings.clear();
        // Nothing listens on port 1 of this machine: the certificate stays unknown, fast.
        settings.setValue(u"healthHttpsPort"_s, 1);
    }

    void trayDot_data()
    {
        // Health can only worsen the dot: a problem turns it red, a warning turns it orange unless
        // it is already red, and fine or unknown leave the status colour alone.
        QTest::addColumn<NamedColor>("status");
        QTest::addColumn<HealthLevel>("health");
        QTest::addColumn<NamedColor>("expected");
        QTest::newRow("running, fine") << NamedColor::green << HealthLevel::fine << NamedColor::green;
        QTest::newRow("running, unknown") << NamedColor::green << HealthLevel::unknown << NamedColor::green;
        QTest::newRow("running, warning") << NamedColor::green << HealthLevel::warning << NamedColor::orange;
        QTest::newRow("running, problem") << NamedColor::green << HealthLevel::problem << NamedColor::red;
        QTest::newRow("unknown status, warning")
            << NamedColor::gray << HealthLevel::warning << NamedColor::orange;
        // A stopped server's red must not be softened to orange by a mere warning.
        QTest::newRow("stopped, warning") << NamedColor::red << HealthLevel::warning << NamedColor::red;
        QTest::newRow("offline, problem") << NamedColor::orange << HealthLevel::problem << NamedColor::red;
    }

    void trayDot()
    {
        QFETCH(NamedColor, status);
        QFETCH(HealthLevel, health);
        QFETCH(NamedColor, expected);
        QCOMPARE(trayDotColor(status, health), expected);
    }

    // Each line shows its item with the level's colour, and tells the reason to the mouse and to
    // the accessibility interface; "check now" reads again from the keyboard.
    void sectionShowsItems()
    {
        QTemporaryDir server;
        // 30 hours lies above the default warning limit of 26, which settingsTab shows, so the
        // backup reads as a warning.
        dateBackup(server.path(), 30);
        HealthMonitor monitor(server.path());
        HealthSection section(monitor);
        section.show();
        // Checked before the event loop has run, while no reading can have been delivered yet.
        QCOMPARE(section.itemLabel(HealthItemKind::backup)->text(), u"Last backup: checking…"_s);
        QVERIFY(readAll(monitor));

        QLabel* backup = section.itemLabel(HealthItemKind::backup);
        QCOMPARE(backup->text(), u"Last backup 30 hours ago"_s);
        QCOMPARE(section.itemDot(HealthItemKind::backup)->color(), NamedColor::orange);
        QVERIFY(backup->toolTip().contains(u"Daily"_s));
        QVERIFY(backup->accessibleDescription().startsWith(u"Warning: "_s));
        // A port that refuses the connection says nothing about the certificate, so the dot is
        // gray and not a warning or a problem.
        QCOMPARE(section.itemDot(HealthItemKind::certificate)->color(), NamedColor::gray);
        QCOMPARE(section.itemLabel(HealthItemKind::certificate)->toolTip(),
                 u"Nothing is listening on 127.0.0.1:1."_s);

        // The same run is now 2 hours old, below the limit of 26, so the next reading turns the
        // line green.
        dateBackup(server.path(), 2);
        auto* checkNow = section.findChild<QToolButton*>(u"healthCheckNow"_s);
        QVERIFY(checkNow && !checkNow->accessibleName().isEmpty());
        checkNow->setFocus();
        // Space presses a focused button, which proves that the reading can be started without the
        // mouse.
        QTest::keyClick(checkNow, Qt::Key_Space);
        // The label fetched before the second reading is used again here, so the section has to
        // update its labels in place and not rebuild them.
        QTRY_COMPARE_WITH_TIMEOUT(backup->text(), u"Last backup 2 hours ago"_s,
                                  TestSupport::scaledTimeout(10000));
        QCOMPARE(section.itemDot(HealthItemKind::backup)->color(), NamedColor::green);

        QSignalSpy events(&section, &HealthSection::eventsRequested);
        section.findChild<QToolButton*>(u"healthEventsButton"_s)->click();
        QCOMPARE(events.size(), 1);
    }

    // Limits and folders typed into the tab reach the monitor, and what the monitor holds is shown.
    void settingsTab()
    {
        QTemporaryDir server;
        dateBackup(server.path(), 30);
        HealthMonitor monitor(server.path());
        SettingsHealthTab tab(monitor);
        tab.show();
        auto* warningHours = tab.findChild<QSpinBox*>(u"backupWarningHours"_s);
        QCOMPARE(warningHours->value(), 26);
        // No button is pressed to apply: the changed value has to be in the monitor as soon as
        // setValue returns.
        warningHours->setValue(48);
        QCOMPARE(monitor.thresholds().backupWarningHours, 48);
        QCOMPARE(tab.findChild<QSpinBox*>(u"httpsPort"_s)->value(), 1);

        auto* folder = tab.findChild<QLineEdit*>(u"newBackupFolder"_s);
        folder->setFocus();
        // The closing slash is dropped on the way to the monitor, so "/srv/backups/" and
        // "/srv/backups" count as one folder, and the second entry below adds nothing.
        QTest::keyClicks(folder, u"/srv/backups/"_s);
        QTest::keyClick(folder, Qt::Key_Return);
        QCOMPARE(monitor.additionalBackupFolders(), QStringList{u"/srv/backups"_s});
        QVERIFY(folder->text().isEmpty());
        QTest::keyClicks(folder, u"/srv/backups"_s);
        QTest::keyClick(folder, Qt::Key_Return);
        QCOMPARE(monitor.additionalBackupFolders(), QStringList{u"/srv/backups"_s});
    }

    // A change to warning is announced once, under the status switch; the first reading is not.
    void announcements()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus: run under scripts/with-test-session.sh");
        RecordingNotifications recorder;
        // A named connection of its own can be closed at the end without touching the shared
        // sessionBus().
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"recorder"_s);
        // The object is registered before the service name, so whoever sees the name taken also
        // finds the object behind it.
        QVERIFY(bus.registerObject(u"/org/freedesktop/Notifications"_s, &recorder,
                                   QDBusConnection::ExportAllSlots));
        // Registering fails while another program owns the name, as a desktop's own service would.
        QVERIFY(bus.registerService(u"org.freedesktop.Notifications"_s));
        // A failed check returns early from the test; the guard still closes the connection then,
        // and before the recorder is destroyed.
        const auto done = qScopeGuard([] { QDBusConnection::disconnectFromBus(u"recorder"_s); });

        QTemporaryDir server;
        dateBackup(server.path(), 30);
        HealthMonitor monitor(server.path());
        TrayPreferences preferences;
        const std::unique_ptr<DesktopNotifier> notifier = DesktopNotifier::forThisSystem(nullptr);
        // Declared last and so destroyed first, before the monitor, preferences and notifier it
        // was given.
        HealthNotifications notifications(monitor, preferences, u"vm"_s, *notifier);

        // Already at warning when first read: where it stands, not news.
        QVERIFY(readAll(monitor));
        dateBackup(server.path(), 2);
        QVERIFY(readAll(monitor));
        // An announcement that should not come gives nothing to wait for, so the test allows it a
        // fixed time to turn up.
        QTest::qWait(300);
        QCOMPARE(recorder.summaries, QStringList());

        // 60 hours are two and a half days, and the announcement counts full days: "2 days old".
        dateBackup(server.path(), 60);
        QVERIFY(readAll(monitor));
        QTRY_COMPARE(recorder.summaries, QStringList{u"Health problem: Backup 2 days old"_s});

        preferences.setNotifyStatusChanges(false);
        // From problem at 60 hours to warning at 30 the level does change, but with the switch off
        // the list stays at one entry.
        dateBackup(server.path(), 30);
        QVERIFY(readAll(monitor));
        QTest::qWait(300);
        QCOMPARE(recorder.summaries.size(), 1);
    }
};

// The section and the tab are widgets, so this main creates a QApplication.
QTEST_MAIN(TestHealthViews)
#include "tst_health.moc"
