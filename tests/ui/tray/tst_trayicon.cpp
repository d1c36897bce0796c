// The tray icon as a desktop sees it: a StatusNotifierWatcher stand-in on the private session bus
// takes the program's registration, and everything else is read and clicked over D-Bus, through
// the item's properties and its com.canonical.dbusmenu menu. Runs on a real X display (Xvfb)
// with no X tray, so the only tray there is the one the watcher offers.

#include "AppDelegate.h"
#include "Appearance.h"
#include "ContentView.h"
#include "MainWindow.h"
#include "ServerController.h"
#include "ServerName.h"
#include "SettingsOptionsTab.h"
#include "StatusPresentation.h"
#include "StatusTrayIcon.h"
#include "TestSupport.h"
#include "TrayIntegration.h"
#include "TrayPreferences.h"
#include "UiStandIns.h"
#include "VantorelApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QImage>
#include <QMessageBox>
#include <QMutex>
#include <QSettings>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// Drives the tray icon end to end over D-Bus. initTestCase puts a watcher and a notification
// service on a thread and bus connection of their own, then launches the application, whose tray
// item registers with the watcher. The last registered name is the address callItem sends to.
// itemProperty, menu and click go through callItem; iconPicture and toolTipTitle decode
// properties, and dotColour samples the picture. One application serves all the test functions, so
// init shows the window and returns to the running status before each, and tests that change
// preferences, palette or paths put them back.
constexpr auto watcherService = "org.kde.StatusNotifierWatcher";

// The part of a desktop's panel that items register with. It answers from a thread of its own,
// since Qt asks it questions and waits for the answers on the GUI thread.
class WatcherStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    // Qt offers its D-Bus tray only when this property reads true; with false, the availability
    // check in initTestCase would fail.
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    // Read from two threads: the GUI thread through itemService() and the watcher's thread when
    // the property is asked for over the bus. The caller gets a copy of the list, so nothing is
    // shared after the lock ends.
    QStringList items() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_items;
    }

public Q_SLOTS:
    // Exported under its C++ name, so the name and the single string argument are part of the
    // D-Bus interface. Registrations are appended in order and not checked for duplicates;
    // itemService() relies on the newest being last.
    void RegisterStatusNotifierItem(const QString& service)
    {
        {
            // The inner block releases the mutex before the signal goes out. The mutex is not
            // recursive, so a directly connected slot that called items() would otherwise
            // deadlock.
            const QMutexLocker lock(&m_mutex);
            m_items << service;
        }
        Q_EMIT StatusNotifierItemRegistered(service);
    }
    // Nothing to record, since isHostRegistered() answers true regardless.
    void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);

private:
    // Mutable because items() is const and still has to lock.
    mutable QMutex m_mutex;
    QStringList m_items;
};

// Takes the announcements this test causes, so that the bus starts no notification daemon that
// may be installed on the machine.
class QuietNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public Q_SLOTS:
    // The parameter types have to match the D-Bus signature of Notify, since Qt picks the slot by
    // the types of the incoming arguments. Each announcement gets the same id, 1, as none is
    // looked up again here.
    uint Notify(const QString&, uint, const QString&, const QString&, const QString&, const QStringList&,
                const QVariantMap&, int)
    {
        return 1;
    }
};

// The defaults carry meaning: id 0 belongs to the menu's root, so an entry that still has it was
// not found, and enabled is true because dbusmenu leaves out properties that have their default
// value.
struct MenuEntry {
    int id = 0;
    QString label;
    bool enabled = true;
    bool separator = false;
};

// The first level of a dbusmenu layout: (ia{sv}av), each child a variant holding the same form.
QList<MenuEntry> menuEntries(const QDBusArgument& layout)
{
    QList<MenuEntry> entries;
    int rootId = 0;
    QVariantMap rootProperties;
    // A QDBusArgument is read strictly forwards, so these calls have to follow the signature field
    // by field. The root's own id and properties are read only to reach its children.
    layout.beginStructure();
    layout >> rootId >> rootProperties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        // The variant holds another undecoded argument with a read position of its own, so reading
        // the child does not move the outer array.
        const QDBusArgument item = child.variant().value<QDBusArgument>();
        MenuEntry entry;
        QVariantMap properties;
        item.beginStructure();
        item >> entry.id >> properties;
        // Closes the structure without reading the child's own list of children: submenus are
        // ignored.
        item.endStructure();
        entry.label = properties.value(u"label"_s).toString();
        // Absent "enabled" and "visible" count as true and an absent "type" as an ordinary entry.
        // Entries marked invisible are dropped, so tests see only what a user would.
        entry.enabled = properties.value(u"enabled"_s, true).toBool();
        entry.separator = properties.value(u"type"_s).toString() == u"separator"_s;
        if (properties.value(u"visible"_s, true).toBool())
            entries << entry;
    }
    layout.endArray();
    layout.endStructure();
    return entries;
}

QRgb pixelAt(const QImage& image, QPoint point)
{
    return image.pixel(point);
}

} // namespace

class TestTrayIcon : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    // Runs the event loop that answers for the watcher; cleanupTestCase has to stop it before this
    // member is destroyed.
    QThread m_watcherThread;
    // Has no parent and is deleted when m_watcherThread finishes. It stays null when initTestCase
    // skips, which is how cleanupTestCase knows there is nothing to undo.
    WatcherStandIn* m_watcher = nullptr;
    std::unique_ptr<UiStandIns> m_standIns;
    std::unique_ptr<VantorelApp> m_app;

    // An upper limit in milliseconds, not a pause: the waiting macros go on as soon as their
    // condition holds. It also limits each D-Bus call.
    static int settle() { return TestSupport::scaledTimeout(10000); }

    ServerController& controller() const { return m_app->appDelegate().controller(); }
    MainWindow& window() const { return *m_app->mainWindow(); }

    // Empty until something has registered, which initTestCase waits out before it makes the first
    // call.
    QString itemService() const
    {
        const QStringList items = m_watcher->items();
        return items.isEmpty() ? QString() : items.last();
    }

    // Blocking calls that keep the event loop turning: the item answers from this very thread.
    QDBusMessage callItem(const QString& path, const QString& interface, const QString& method,
                          const QVariantList& arguments) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(itemService(), path, interface, method);
        call.setArguments(arguments);
        // A plain blocking call would stop the GUI thread that has to answer it, and end in a
        // timeout. BlockWithGui runs the event loop meanwhile, so timers and queued events may
        // change the application's state during any call made through here.
        return QDBusConnection::sessionBus().call(call, QDBus::BlockWithGui, settle());
    }

    // Get answers with one variant, which is unwrapped here. An error or a timeout gives an
    // invalid QVariant.
    QVariant itemProperty(const QString& name) const
    {
        const QDBusMessage reply = callItem(u"/StatusNotifierItem"_s, u"org.freedesktop.DBus.Properties"_s,
                                            u"Get"_s, {u"org.kde.StatusNotifierItem"_s, name});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    // The largest picture of the item's IconPixmap, a(iiay) of ARGB32 in network byte order.
    QImage iconPicture() const
    {
        const QDBusArgument pixmaps = itemProperty(u"IconPixmap"_s).value<QDBusArgument>();
        QImage largest;
        pixmaps.beginArray();
        while (!pixmaps.atEnd()) {
            int width = 0;
            int height = 0;
            QByteArray data;
            pixmaps.beginStructure();
            pixmaps >> width >> height >> data;
            pixmaps.endStructure();
            // Skips pictures no wider than the best so far, and any whose data is too short for
            // its size: 22×22 needs 1936 bytes. The first real picture beats the null image, whose
            // width is 0. The structure has been read to its end by now, so skipping leaves the
            // array at its next element.
            if (width <= largest.width() || data.size() < qsizetype(width) * height * 4)
                continue;
            QImage image(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // Four bytes a pixel, row after row: in a picture 22 wide, pixel x=3, y=2
                    // starts at byte (2·22+3)·4 = 188.
                    const auto* p =
                        reinterpret_cast<const uchar*>(data.constData()) + (qsizetype(y) * width + x) * 4;
                    // Network order puts alpha first, then red, green and blue, whereas qRgba
                    // takes alpha last. Going byte by byte gives the same result on any machine's
                    // byte order.
                    image.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
                }
            }
            largest = image;
        }
        pixmaps.endArray();
        return largest;
    }

    QString toolTipTitle() const
    {
        // (s a(iiay) s s): icon name, pictures, title, text.
        const QDBusArgument tip = itemProperty(u"ToolTip"_s).value<QDBusArgument>();
        QString iconName;
        QString title;
        QString text;
        tip.beginStructure();
        tip >> iconName;
        // The pictures are read and dropped, because the title behind them can only be reached by
        // passing over them.
        tip.beginArray();
        while (!tip.atEnd()) {
            int width = 0;
            int height = 0;
            QByteArray data;
            tip.beginStructure();
            tip >> width >> height >> data;
            tip.endStructure();
        }
        tip.endArray();
        tip >> title >> text;
        tip.endStructure();
        return title;
    }

    // Fetches the layout anew on each call, so a waiting macro around it sees the menu change.
    QList<MenuEntry> menu() const
    {
        const QString menuPath = itemProperty(u"Menu"_s).value<QDBusObjectPath>().path();
        // Asks for the root (0), all levels (-1) and all properties (an empty list). The answer is
        // a revision number followed by the layout, hence the size check and the index 1.
        const QDBusMessage reply =
            callItem(menuPath, u"com.canonical.dbusmenu"_s, u"GetLayout"_s, {0, -1, QStringList()});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
            return {};
        return menuEntries(reply.arguments().at(1).value<QDBusArgument>());
    }

    // A prefix is enough, so the status line can be found by its status word although the time of
    // the check follows it. The first match in menu order wins. Without a match the entry is a
    // default one: id 0, empty label, enabled true.
    MenuEntry entry(const QString& label) const
    {
        const QList<MenuEntry> entries = menu();
        for (const MenuEntry& e : entries) {
            if (e.label == label || e.label.startsWith(label))
                return e;
        }
        return {};
    }

    void click(const QString& label) const
    {
        const MenuEntry target = entry(label);
        // In a helper, a failed check marks the test as failed but returns only from the helper;
        // the calling test function goes on.
        QVERIFY2(target.id != 0, qPrintable(label));
        const QString menuPath = itemProperty(u"Menu"_s).value<QDBusObjectPath>().path();
        // The arguments have to arrive as int, string, variant and unsigned int, which is why the
        // data is wrapped in a QDBusVariant and the timestamp is 0U. The reply shows only that the
        // event was delivered, so callers wait for its effect separately.
        const QDBusMessage reply =
            callItem(menuPath, u"com.canonical.dbusmenu"_s, u"Event"_s,
                     {target.id, u"clicked"_s, QVariant::fromValue(QDBusVariant(0)), 0U});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    }

    void checkNow(ServerStatus status)
    {
        // The processes have to be set before the refresh that looks at them. The status is
        // compared without waiting, so this counts on refreshStatus() having set it on return; the
        // icon, tooltip and menu may follow later, and tests poll those.
        m_standIns->setProcesses(status);
        controller().refreshStatus();
        QCOMPARE(controller().status(), status);
    }

    QColor dotColour() const
    {
        const QImage picture = iconPicture();
        // The invalid colour returned here reads as black, which no test expects, so a waiting
        // comparison simply tries again.
        if (picture.isNull())
            return {};
        // The middle of the dot, in the lower right corner.
        const int size = picture.width();
        // Half of 45% of the side, in from the right and bottom edges: for 22 pixels, 22·0.45/2 =
        // 4.95 is cut to 4, giving 18; for 64 pixels, 14.4 is cut to 14, giving 50.
        const int centre = size - int(size * 0.45 / 2);
        return QColor::fromRgba(pixelAt(picture, QPoint(centre, centre)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus: run under scripts/with-test-session.sh");
        // Settings are redirected and reset before the application is built, so that it starts
        // from the defaults the tests expect.
        useTestApplicationSettings(m_settingsDir);
        resetTestSettings();
        QApplication::setStyle(u"Fusion"_s);

        // Created without a parent, since Qt refuses to move an object that has one to another
        // thread.
        m_watcher = new WatcherStandIn;
        m_watcher->moveToThread(&m_watcherThread);
        connect(&m_watcherThread, &QThread::finished, m_watcher, &QObject::deleteLater);
        m_watcherThread.start();
        bool registered = false;
        // Runs on the watcher's thread and blocks this one until done, so the reference to the
        // local `registered` stays valid and the services are in place before Qt looks for a tray.
        QMetaObject::invokeMethod(
            m_watcher,
            [this, &registered] {
                QDBusConnection bus =
                    QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"watcher"_s);
                // The object is registered before the name, so whoever sees the name appear finds
                // the object behind it. Claiming a name fails when something else on the bus
                // already owns it, and the check after this call reports that.
                registered = bus.registerObject(u"/StatusNotifierWatcher"_s, m_watcher,
                                                QDBusConnection::ExportAllSlots |
                                                    QDBusConnection::ExportAllProperties |
                                                    QDBusConnection::ExportAllSignals) &&
                             bus.registerService(QLatin1StringView(watcherService));
                // Created on the watcher's thread, as a child must live on its parent's thread; it
                // is deleted together with the watcher.
                auto* quiet = new QuietNotifications;
                quiet->setParent(m_watcher);
                registered = registered &&
                             bus.registerObject(u"/org/freedesktop/Notifications"_s, quiet,
                                                QDBusConnection::ExportAllSlots) &&
                             bus.registerService(u"org.freedesktop.Notifications"_s);
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(registered);

        // No X tray runs on this display: a tray exists only through the watcher.
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());

        m_standIns = std::make_unique<UiStandIns>();
        // Two client rows here and three files below are what the running row's "2 connected
        // clients · 3 hosted databases" is counted from.
        m_standIns->tools().setReply(u"LIST_CLIENTS"_s, u"Client ID User Name Computer Name Ext Privilege\n"
                                                        "1         anna      host-a        fmapp\n"
                                                        "2         ben       host-b        fmapp\n"_s);
        m_standIns->tools().setReply(u"LIST_FILES"_s, u"a.fmp12\nb.fmp12\nc.fmp12\n"_s);
        m_standIns->tools().setReply(u"default"_s, QString());
        m_standIns->setProcesses(ServerStatus::running);
        m_app = std::make_unique<VantorelApp>(m_standIns->makeDelegate());
        controller().setUsername(u"admin"_s);
        m_app->launch();
        // The tray follows the window's first frame.
        QTRY_VERIFY_WITH_TIMEOUT(m_app->trayIntegration() && m_app->trayIntegration()->trayIcon(), settle());

        // Qt registers a StatusNotifierItem (from a bus connection of its own), not an XEmbed icon.
        QTRY_VERIFY_WITH_TIMEOUT(!itemService().isEmpty(), settle());
        QCOMPARE(itemProperty(u"Status"_s).toString(), u"Active"_s);
    }

    void cleanupTestCase()
    {
        if (!m_watcher)
            return;
        m_app.reset();
        QDBusConnection::disconnectFromBus(u"watcher"_s);
        m_watcherThread.quit();
        m_watcherThread.wait();
        m_standIns.reset();
    }

    void init()
    {
        // Runs before each test function and each data row, undoing a window left hidden or a
        // status left changed by the one before.
        window().show();
        checkNow(ServerStatus::running);
    }

    void pictureAndToolTipFollowTheStatus_data()
    {
        QTest::addColumn<ServerStatus>("status");
        QTest::addColumn<bool>("fmsadminPresent");
        QTest::addColumn<QString>("figures");
        // The light palette's colours, written out: taken from the code under test they would
        // follow any mistake in it.
        QTest::addColumn<QColor>("dot");
        QTest::newRow("running") << ServerStatus::running << true
                                 << u" · 2 connected clients · 3 hosted databases"_s << QColor(40, 167, 69);
        QTest::newRow("stopped") << ServerStatus::stopped << true << QString() << QColor(225, 45, 35);
        QTest::newRow("service offline")
            << ServerStatus::serviceOffline << true << QString() << QColor(230, 126, 0);
        QTest::newRow("unknown") << ServerStatus::unknown << false << QString() << QColor(142, 142, 147);
    }
    void pictureAndToolTipFollowTheStatus()
    {
        QFETCH(ServerStatus, status);
        QFETCH(bool, fmsadminPresent);
        QFETCH(QString, figures);
        QFETCH(QColor, dot);
        const QString fmsadmin = controller().fmsadminPath();
        // Changed before the check so that the check already runs with the missing path. The old
        // path was saved above and goes back at the end, since the controller is shared with later
        // tests.
        if (!fmsadminPresent)
            controller().setFmsadminPath(m_standIns->tools().dir() + u"/missing/fmsadmin"_s);
        checkNow(status);

        // The macro evaluates dotColour() again on each try, so each try reads the icon afresh
        // over D-Bus. rgb() leaves alpha out of the comparison.
        QTRY_COMPARE_WITH_TIMEOUT(dotColour().rgb(), dot.rgb(), settle());
        // Only the running row adds figures; the other tooltips end with the server's name.
        const QString tip =
            statusLabel(status) + u" on "_s + ServerName::cached(controller().tools()) + figures;
        QTRY_COMPARE_WITH_TIMEOUT(toolTipTitle(), tip, settle());
        controller().setFmsadminPath(fmsadmin);
    }

    void pictureFollowsThePalette()
    {
        const QColor light(40, 167, 69);
        const QColor dark(48, 209, 88);
        QTRY_COMPARE_WITH_TIMEOUT(dotColour().rgb(), light.rgb(), settle());
        // No status check is requested between these steps: init() left the status at running, so
        // the dot's change from one green to the other has to come from the palette.
        Appearance::apply(AppAppearance::dark);
        QTRY_COMPARE_WITH_TIMEOUT(dotColour().rgb(), dark.rgb(), settle());
        Appearance::apply(AppAppearance::light);
        QTRY_COMPARE_WITH_TIMEOUT(dotColour().rgb(), light.rgb(), settle());
    }

    void menuFollowsTheEnablingRules_data()
    {
        QTest::addColumn<ServerStatus>("status");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("restart");
        QTest::newRow("running") << ServerStatus::running << false << true << true;
        QTest::newRow("stopped") << ServerStatus::stopped << true << false << false;
        // With the service offline no command is offered, not even Start.
        QTest::newRow("service offline") << ServerStatus::serviceOffline << false << false << false;
    }
    void menuFollowsTheEnablingRules()
    {
        QFETCH(ServerStatus, status);
        QFETCH(bool, start);
        QFETCH(bool, stop);
        QFETCH(bool, restart);
        checkNow(status);

        const QString statusLine = statusLabel(status) + u" · "_s + checkedText(controller().lastChecked());
        // Waits until the menu shows the time of this very check, not just the right status word,
        // so that the entries read below belong to the new status.
        QTRY_COMPARE_WITH_TIMEOUT(entry(statusLabel(status)).label, statusLine, settle());
        QList<QString> labels;
        const QList<MenuEntry> entries = menu();
        for (const MenuEntry& e : entries)
            labels << (e.separator ? u"-"_s : e.label);
        // Compares the whole menu at once: order, separators and wording, with nothing extra. The
        // status line is a label only, so it is expected to be disabled.
        QCOMPARE(labels,
                 (QList<QString>{u"Show Vantorel"_s, u"-"_s, statusLine, u"-"_s, u"Start Database Server"_s,
                                 u"Stop Database Server"_s, u"Restart Database Server"_s, u"-"_s,
                                 u"Refresh"_s, u"-"_s, u"Quit Vantorel"_s}));
        QVERIFY(!entry(statusLine).enabled);
        QCOMPARE(entry(u"Start Database Server"_s).enabled, start);
        QCOMPARE(entry(u"Stop Database Server"_s).enabled, stop);
        QCOMPARE(entry(u"Restart Database Server"_s).enabled, restart);
    }

    void menuItemsActOverDBus()
    {
        // Refresh checks at once.
        QSignalSpy checks(&controller(), &ServerController::lastCheckedChanged);
        // The spy exists before the click, so a check that ends during the D-Bus call is counted
        // too.
        click(u"Refresh"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!checks.isEmpty(), settle());

        // Stop asks first, in the window, which comes back to show the question.
        window().hide();
        click(u"Stop Database Server"_s);
        QTRY_VERIFY_WITH_TIMEOUT(window().contentView()->confirmationAlert(), settle());
        QVERIFY(window().isVisible());
        // The periodic refresh may list clients meanwhile; what matters is that nothing stopped.
        const auto calls = [this](const QString& verb) {
            // Compares only the first two words of each call, so further arguments make no
            // difference.
            const QList<QStringList> all = m_standIns->tools().fmsadminCalls();
            return std::count_if(all.begin(), all.end(), [&verb](const QStringList& call) {
                return call.mid(0, 2) == QStringList{verb, u"SERVER"_s};
            });
        };
        // Cleared before the question is rejected, so the counts below cover only what follows.
        // The later count of one START depends on this as well.
        m_standIns->tools().clearCalls();
        window().contentView()->confirmationAlert()->reject();
        QTRY_VERIFY(!window().contentView()->confirmationAlert());
        QCOMPARE(calls(u"STOP"_s), 0);

        // Start runs at once.
        checkNow(ServerStatus::stopped);
        // The menu may trail the status, so the click waits until Start is enabled there.
        QTRY_VERIFY_WITH_TIMEOUT(entry(u"Start Database Server"_s).enabled, settle());
        click(u"Start Database Server"_s);
        QTRY_COMPARE_WITH_TIMEOUT(calls(u"START"_s), 1, settle());
        QVERIFY(!window().contentView()->confirmationAlert());
        // Lets the command finish, so that it does not run on into the steps and tests that
        // follow.
        QTRY_VERIFY_WITH_TIMEOUT(!controller().isBusy(), settle());

        // Show brings a hidden window back; Quit asks the application to quit.
        window().hide();
        click(u"Show Vantorel"_s);
        QTRY_VERIFY_WITH_TIMEOUT(window().isVisible(), settle());
        // The request is observed as the icon's signal; the same application object goes on to
        // serve the next test function.
        QSignalSpy quit(m_app->trayIntegration()->trayIcon(), &StatusTrayIcon::quitRequested);
        click(u"Quit Vantorel"_s);
        QTRY_COMPARE_WITH_TIMEOUT(quit.size(), 1, settle());
    }

    void closingTheWindowKeepsRunningOnlyWhenChosen()
    {
        TrayPreferences& preferences = m_app->appDelegate().trayPreferences();
        QVERIFY(!preferences.keepRunningInTray());
        QVERIFY(preferences.notifyStatusChanges());

        // By default, closing is closing (and with it quitting).
        QVERIFY(window().close());
        window().show();
        QTRY_VERIFY_WITH_TIMEOUT(controller().hasRefreshTimer(), settle());

        // Chosen in the Options tab: the window hides and the status is still checked.
        SettingsOptionsTab options(controller(), preferences);
        auto* keep = options.findChild<QCheckBox*>(u"keepRunningInTrayBox"_s);
        auto* notify = options.findChild<QCheckBox*>(u"notifyStatusChangesBox"_s);
        QVERIFY(keep && notify);
        QVERIFY(!keep->isChecked());
        QVERIFY(notify->isChecked());
        keep->click();
        notify->click();
        QVERIFY(preferences.keepRunningInTray());
        QVERIFY(!preferences.notifyStatusChanges());
        // Read through a fresh QSettings to show that the choices were stored and not only kept in
        // memory.
        QSettings settings;
        QCOMPARE(settings.value(u"keepRunningInTray"_s).toBool(), true);
        QCOMPARE(settings.value(u"notifyStatusChanges"_s).toBool(), false);

        // False because the close is refused: the window hides instead, and the refresh timer
        // keeps running.
        QVERIFY(!window().close());
        QVERIFY(!window().isVisible());
        QVERIFY(controller().hasRefreshTimer());
        // Closing the About panel meanwhile must not end the program.
        QVERIFY(!QApplication::quitOnLastWindowClosed());
        // Created after the window is hidden, so whatever it records is a check made while only
        // the tray was left. None is asked for here; the refresh timer has to bring it.
        QSignalSpy checks(&controller(), &ServerController::lastCheckedChanged);
        QTRY_VERIFY_WITH_TIMEOUT(!checks.isEmpty(), settle());

        // Activating the icon brings the window back.
        const QDBusMessage activated =
            callItem(u"/StatusNotifierItem"_s, u"org.kde.StatusNotifierItem"_s, u"Activate"_s, {0, 0});
        QCOMPARE(activated.type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT(window().isVisible(), settle());
        QVERIFY(QApplication::quitOnLastWindowClosed());

        // Puts the shared preferences back to their defaults while the tab still exists, which
        // also shows that its boxes follow changes made elsewhere.
        preferences.setKeepRunningInTray(false);
        preferences.setNotifyStatusChanges(true);
        QVERIFY(!keep->isChecked());
        QVERIFY(notify->isChecked());
    }
};

QTEST_MAIN(TestTrayIcon)
#include "tst_trayicon.moc"
