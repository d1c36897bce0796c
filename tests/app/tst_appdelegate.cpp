// The application delegate and the program's start: the stored appearance, the launch sequence,
// the About panel, the menus and title of the main window, the quit key, and quitting when the main
// window closes.

#include "AboutPanel.h"
#include "AppDelegate.h"
#include "Appearance.h"
#include "ContentView.h"
#include "KeychainHelper.h"
#include "MainWindow.h"
#include "NamedColors.h"
#include "ServerController.h"
#include "SheetHost.h"
#include "TestSupport.h"
#include "UiStandIns.h"
#include "UpdateChecker.h"
#include "UpdateConnection.h"
#include "VantorelApp.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Sorted out of the result is autoCheckForUpdatesOnLaunch, so comparing two results says nothing
// about that key. Only key names are returned; a changed value under an unchanged key does not
// show.
QStringList storedKeys()
{
    QSettings settings;
    // Writes out pending changes and takes in what other QSettings objects have stored, so the
    // list is current.
    settings.sync();
    QStringList keys = settings.allKeys();
    keys.removeAll(u"autoCheckForUpdatesOnLaunch"_s);
    return keys;
}

// Gives each separator as "-", so one list comparison checks the order, the grouping and the exact
// texts, including the "&" of a mnemonic.
QStringList titles(const QMenu* menu)
{
    QStringList result;
    const QList<QAction*> actions = menu->actions();
    for (const QAction* action : actions)
        result << (action->isSeparator() ? u"-"_s : action->text());
    return result;
}

// Notes whether the frame has been painted, and whether a network manager was asked for a request
// (its reply is created as its child) before that.
class LaunchWatch : public QObject {
public:
    QObject* frame = nullptr; // whose paint counts
    bool painted = false;
    bool requested = false;
    // Once true it stays true: a request seen while `painted` is still false is remembered even if
    // the paint and further requests follow.
    bool requestedBeforePaint = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the whole application and sees the events of all kinds of objects, so
        // the comparison with `frame` is what leaves other widgets' paints out. While `frame` is
        // null nothing matches.
        if (event->type() == QEvent::Paint && watched == frame)
            painted = true;
        // Qt sends ChildAdded to the parent, so `watched` is the manager itself and not the new
        // reply.
        if (event->type() == QEvent::ChildAdded && qobject_cast<QNetworkAccessManager*>(watched)) {
            requested = true;
            requestedBeforePaint = requestedBeforePaint || !painted;
        }
        // False passes the event on to its receiver; the watch only observes.
        return false;
    }
};

// Runs a nested event loop for 20 ms, so that queued calls and short timers get their turn before
// the caller goes on.
void passEventLoop()
{
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// Qt Test runs the slots in the order of their declaration. Each test builds its own UiStandIns
// and its own delegate or VantorelApp, while the settings and the application palette are shared
// by the whole process and are put back by init().
class TestAppDelegate : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the settings folder is there for every test and is
    // removed at the end.
    QTemporaryDir m_settingsDir;
    // The palette before any appearance was applied; the tests compare against it wherever
    // "system" is expected.
    QPalette m_desktopPalette;

private Q_SLOTS:
    void initTestCase()
    {
        useTestApplicationSettings(m_settingsDir);
        // Comes before the palette is read, because changing the style can change the application
        // palette.
        QApplication::setStyle(u"Fusion"_s);
        m_desktopPalette = QApplication::palette();
    }
    // Qt Test calls this before every test function and every data row. Without it a row that ends
    // dark would hand its palette and its stored value to the next one.
    void init()
    {
        resetTestSettings();
        Appearance::apply(AppAppearance::system);
    }

    void readsTheStoredAppearance_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<AppAppearance>("appearance");
        // An invalid QVariant stands for no key at all; the test then skips the write.
        QTest::newRow("nothing stored") << QVariant() << AppAppearance::system;
        QTest::newRow("light") << QVariant(u"light"_s) << AppAppearance::light;
        QTest::newRow("dark") << QVariant(u"dark"_s) << AppAppearance::dark;
        QTest::newRow("system") << QVariant(u"system"_s) << AppAppearance::system;
        // The match is case-sensitive: "Dark" is not "dark" and falls back to system.
        QTest::newRow("capital D") << QVariant(u"Dark"_s) << AppAppearance::system;
        QTest::newRow("empty") << QVariant(QString()) << AppAppearance::system;
        // The list needs two entries, because Qt converts a list of exactly one string to that
        // string, and a lone "dark" could then pass for a valid value.
        QTest::newRow("not a string")
            << QVariant(QStringList{u"dark"_s, u"light"_s}) << AppAppearance::system;
    }
    void readsTheStoredAppearance()
    {
        QFETCH(QVariant, stored);
        QFETCH(AppAppearance, appearance);
        if (stored.isValid())
            QSettings().setValue(u"appAppearance"_s, stored);
        // Taken after the row's value is written and before the delegate exists, so any key that
        // the construction or the launch adds or removes shows as a difference.
        const QStringList before = storedKeys();

        UiStandIns standIns;
        std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
        QCOMPARE(delegate->appearance(), appearance);
        // Construction neither stores nor applies anything.
        QCOMPARE(storedKeys(), before);
        // Holds for the "dark" row too: the delegate already answers dark while the palette is
        // still the desktop's.
        QCOMPARE(QApplication::palette(), m_desktopPalette);

        // The launch applies it: a stored "Dark" starts with the desktop's palette.
        delegate->applicationDidFinishLaunching();
        const QPalette expected = appearance == AppAppearance::dark    ? Appearance::darkPalette()
                                  : appearance == AppAppearance::light ? Appearance::lightPalette()
                                                                       : m_desktopPalette;
        QCOMPARE(QApplication::palette().color(QPalette::Window), expected.color(QPalette::Window));
        QCOMPARE(QApplication::palette().color(QPalette::WindowText), expected.color(QPalette::WindowText));
        // In the "nothing stored" row this shows that the launch does not write the default it
        // fell back to.
        QCOMPARE(storedKeys(), before);
    }

    void choosingAnAppearanceAppliesAndStoresIt()
    {
        UiStandIns standIns;
        VantorelApp app(standIns.makeDelegate());
        app.launch();
        ContentView* view = app.mainWindow()->contentView();
        QVERIFY(!isDarkPalette(view->palette()));

        // Created after the launch, so it counts only the changes made by the calls below.
        QSignalSpy changed(&app.appDelegate(), &AppDelegate::appearanceChanged);
        app.appDelegate().setAppearance(AppAppearance::dark);
        QCOMPARE(changed.size(), 1);
        // Read without running the event loop first: the value must be stored by the time
        // setAppearance() returns.
        QCOMPARE(QSettings().value(u"appAppearance"_s).toString(), u"dark"_s);
        // Polls, since the new palette may reach the widgets only after the event loop has run.
        QTRY_VERIFY(isDarkPalette(view->palette()));
        QTRY_VERIFY(isDarkPalette(app.mainWindow()->menuBar()->palette()));

        // The next start begins dark.
        {
            // Constructing a second delegate is enough, as the stored appearance is read without a
            // launch.
            std::unique_ptr<AppDelegate> next = standIns.makeDelegate();
            QCOMPARE(next->appearance(), AppAppearance::dark);
        }

        app.appDelegate().setAppearance(AppAppearance::light);
        QTRY_VERIFY(!isDarkPalette(view->palette()));
        QCOMPARE(QSettings().value(u"appAppearance"_s).toString(), u"light"_s);

        // "System" goes back to the desktop's own palette.
        app.appDelegate().setAppearance(AppAppearance::dark);
        // Follows dark with no pass of the event loop in between, so the later choice has to win.
        app.appDelegate().setAppearance(AppAppearance::system);
        // Going back to the desktop's palette stores the word "system" rather than removing the
        // key.
        QCOMPARE(QSettings().value(u"appAppearance"_s).toString(), u"system"_s);
        QTRY_COMPARE(view->palette().color(QPalette::Window), m_desktopPalette.color(QPalette::Window));
        // One signal for each call: dark, light, dark, system.
        QCOMPARE(changed.size(), 4);
    }

    void launchSetsUpTheMenus()
    {
        UiStandIns standIns;
        VantorelApp app(standIns.makeDelegate());
        app.launch();
        QMenuBar* bar = app.mainWindow()->menuBar();
        QCOMPARE(app.appDelegate().mainMenu(), bar);

        const QList<QAction*> topLevel = bar->actions();
        QCOMPARE(topLevel.size(), 3);
        QCOMPARE(titles(topLevel.at(0)->menu()),
                 (QStringList{u"About Vantorel"_s, u"-"_s, u"Settings…"_s, u"-"_s, u"Quit Vantorel"_s}));
        QCOMPARE(titles(topLevel.at(1)->menu()), (QStringList{u"Server &Events…"_s, u"Schedules…"_s}));
        QCOMPARE(titles(topLevel.at(2)->menu()), QStringList{u"Check for Updates…"_s});
        // No menu role: on macOS a role would move these out of their menus.
        QCOMPARE(topLevel.at(1)->menu()->actions().at(0)->menuRole(), QAction::NoRole);
        QCOMPARE(topLevel.at(1)->menu()->actions().at(1)->menuRole(), QAction::NoRole);
        QCOMPARE(topLevel.at(2)->menu()->actions().at(0)->menuRole(), QAction::NoRole);
        // Goes through all three menus; the search is case-sensitive and also catches "New" inside
        // a longer text.
        for (const QAction* item : topLevel) {
            for (const QAction* action : item->menu()->actions())
                QVERIFY2(!action->text().contains(u"New"_s), qPrintable(action->text()));
        }

        // About shows our panel; Settings opens the settings sheet.
        topLevel.at(0)->menu()->actions().at(0)->trigger();
        QVERIFY(app.appDelegate().aboutPanel());
        QVERIFY(app.appDelegate().aboutPanel()->isVisible());
        // Separators count as actions: About is 0, the separator 1 and Settings 2.
        topLevel.at(0)->menu()->actions().at(2)->trigger();
        QVERIFY(app.appDelegate().controller().showSettings());
        QCOMPARE(app.mainWindow()->contentView()->sheets().currentSheet()->objectName(), u"settingsSheet"_s);
        // Closes the settings sheet, so that the update sheet can be the current one further down.
        app.mainWindow()->contentView()->sheets().currentSheet()->reject();

        // Many passes of the event loop later, still exactly one Settings item.
        for (int i = 0; i < 3; ++i)
            passEventLoop();
        QCOMPARE(titles(topLevel.at(0)->menu()).count(u"Settings…"_s), 1);

        // The launch check was switched off: no request, no sheet.
        QCOMPARE(app.appDelegate().updateChecker().state().kind(), UpdateCheckState::Kind::idle);
        QVERIFY(!app.appDelegate().updateChecker().showSheet());

        // "Check for Updates…" checks and opens the update sheet.
        topLevel.at(2)->menu()->actions().at(0)->trigger();
        // Sheet and state are checked before the event loop runs again, so both must be set within
        // the trigger itself. Only the outcome of the check, an error here, is waited for.
        QVERIFY(app.appDelegate().updateChecker().showSheet());
        QCOMPARE(app.appDelegate().updateChecker().state().kind(), UpdateCheckState::Kind::checking);
        QCOMPARE(app.mainWindow()->contentView()->sheets().currentSheet()->objectName(), u"updateSheet"_s);
        QTRY_COMPARE_WITH_TIMEOUT(app.appDelegate().updateChecker().state().kind(),
                                  UpdateCheckState::Kind::error, TestSupport::scaledTimeout(10000));
    }

    void quitKeyWorksFromEveryWindow_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("main window") << u"main window"_s;
        QTest::newRow("settings sheet") << u"settings sheet"_s;
        QTest::newRow("About panel") << u"About panel"_s;
    }
    void quitKeyWorksFromEveryWindow()
    {
        QFETCH(QString, where);
        UiStandIns standIns;
        VantorelApp app(standIns.makeDelegate());
        app.launch();
        MainWindow* window = app.mainWindow();
        // Shortcuts depend on the active window, so each row waits for its window before sending
        // the key.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The target of the "main window" row; the other rows replace it with a widget in their
        // own window.
        QWidget* target = window->contentView()->findChild<QWidget*>(u"settingsButton"_s);
        if (where == u"settings sheet"_s) {
            app.appDelegate().controller().setShowSettings(true);
            QWidget* sheet = window->contentView()->sheets().currentSheet();
            QVERIFY(QTest::qWaitForWindowActive(sheet));
            target = sheet->findChild<QWidget*>(u"appearanceMenu"_s);
        } else if (where == u"About panel"_s) {
            app.appDelegate().showAbout();
            QVERIFY(QTest::qWaitForWindowActive(app.appDelegate().aboutPanel()));
            target = app.appDelegate().aboutPanel();
        }
        // findChild() returns null when no widget has the name; stopping here keeps setFocus()
        // from using a null pointer.
        QVERIFY(target);
        target->setFocus();

        auto* quit = window->findChild<QAction*>(u"quitAction"_s);
        QSignalSpy triggered(quit, &QAction::triggered);
        // Qt maps ControlModifier to the Command key on macOS, so the same line covers Ctrl+Q and
        // Cmd+Q. The action belongs to the main window, yet must be triggered exactly once from
        // any of the three targets.
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(triggered.size(), 1);
        // The quit it asks for is queued; outside the event loop it does nothing.
        QCoreApplication::processEvents();
        if (app.appDelegate().aboutPanel())
            app.appDelegate().aboutPanel()->close();
    }

    void titleTellsOfASimulatedServer()
    {
        UiStandIns standIns;
        {
            VantorelApp app(standIns.makeDelegate());
            app.launch();
            QCOMPARE(app.mainWindow()->windowTitle(), u"Vantorel"_s);
        }
        // The simulator hands the program its tools through VANTOREL_TOOLS_DIR.
        qputenv(toolsDirVariable, standIns.tools().dir().toUtf8());
        PlatformTools tools = PlatformTools::forThisSystem();
        qunsetenv(toolsDirVariable);
        QVERIFY(tools.usesStandIns);
        // value(0) gives an empty string for an empty list, so a missing candidate fails the
        // comparison instead of crashing.
        QCOMPARE(tools.fmsadminCandidates.value(0), standIns.tools().fmsadminPath());
        UpdateConnection connection = UpdateConnection::forThisRelease();
        // Points at the local machine, so a version check by this program would not leave it.
        connection.versionURL = QUrl(u"https://127.0.0.1:9/software/vantorel/version.json"_s);
        VantorelApp app(std::make_unique<AppDelegate>(tools, connection));
        app.launch();
        QCOMPARE(app.mainWindow()->windowTitle(), u"Vantorel (simulated server)"_s);
    }

    void theFirstFrameWaitsForNeitherTheCredentialStoreNorTheNetwork()
    {
        // Without a Secret Service the test is skipped, unless the environment requires a keyring;
        // then it fails, so that a missing service cannot go unnoticed there.
        if (!TestSupport::secretServiceAvailable()) {
            if (TestSupport::keyringRequired())
                QFAIL("no Secret Service on the session bus; CI must start one");
            QSKIP("no Secret Service on the session bus");
        }
        UiStandIns standIns;
        const QString service = standIns.platform().credentialService;
        QVERIFY(TestSupport::storePassword(u"stored-pw"_s, service, u"default"_s));
        // Without this the launch makes no update check and `requested` would never become true.
        QSettings().setValue(u"autoCheckForUpdatesOnLaunch"_s, true);
        {
            VantorelApp app(standIns.makeDelegate());
            ServerController& controller = app.appDelegate().controller();
            // Declared after the application object and so destroyed before it: the filter and the
            // connection below are gone by the time the application object is torn down.
            LaunchWatch watch;
            // The network part comes into being with its first request: only the whole
            // application sees it.
            QCoreApplication::instance()->installEventFilter(&watch);
            app.launch();
            // Set once the launch has returned; a paint during launch() would not count, as
            // `frame` is still null then.
            watch.frame = app.mainWindow()->contentView();
            bool paintedBeforeLoad = false;
            // Copies `painted` at the moment the password changes, which fixes the order of the
            // two events; looking at `painted` after the wait could not tell which came first.
            connect(&controller, &ServerController::passwordChanged, &watch,
                    [&] { paintedBeforeLoad = watch.painted; });
            // Directly after the launch the password is still empty, although one is stored:
            // launch() has not waited for it.
            QCOMPARE(controller.password(), QString());
            QVERIFY(!watch.requested);

            QTRY_COMPARE_WITH_TIMEOUT(controller.password(), u"stored-pw"_s,
                                      TestSupport::scaledTimeout(5000));
            QTRY_VERIFY_WITH_TIMEOUT(watch.requested, TestSupport::scaledTimeout(5000));
            QVERIFY(paintedBeforeLoad);
            QVERIFY(!watch.requestedBeforePaint);
            QVERIFY(!QApplication::windowIcon().isNull()); // the desktop's icon follows the frame
        }
        TestSupport::storePassword(QString(), service, u"default"_s);
    }

    void downloadsAskWhereToSave()
    {
        UiStandIns standIns;
        VantorelApp app(standIns.makeDelegate());
        app.appDelegate().updateChecker().downloadUpdate(u"https://127.0.0.1:9/files/Vantorel-1.4.0.dmg"_s);
        QFileDialog* dialog = nullptr;
        // The lambda runs again at each poll until a visible file dialog turns up, and the
        // assignment keeps the pointer for the checks below.
        QTRY_VERIFY((dialog = [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* found = qobject_cast<QFileDialog*>(widget); found && found->isVisible())
                    return found;
            }
            // The cast gives both return statements the same type, which a lambda without a
            // declared return type needs.
            return static_cast<QFileDialog*>(nullptr);
        }()));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // The suggested file name is the last part of the link's path.
        QVERIFY(dialog->selectedFiles().value(0).endsWith(u"Vantorel-1.4.0.dmg"_s));
        // Cancelled: nothing is downloaded.
        dialog->reject();
        QCOMPARE(app.appDelegate().updateChecker().state().kind(), UpdateCheckState::Kind::idle);
    }

    void aboutPanel()
    {
        UiStandIns standIns;
        std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
        delegate->showAbout();
        AboutPanel* panel = delegate->aboutPanel();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->findChild<QLabel*>(u"aboutName"_s)->text(), u"Vantorel"_s);
        QCOMPARE(panel->findChild<QLabel*>(u"aboutVersion"_s)->text(), u"Version 1.3.0"_s);
        auto* credits = panel->findChild<QLabel*>(u"aboutCredits"_s);
        QVERIFY(credits->openExternalLinks());
        QCOMPARE(credits->text(),
                 u"<a href=\""_s + QStringLiteral(VANTOREL_MAKER_URL) + u"\">Brindlewick Consultancy</a>"_s);
        QVERIFY(QUrl(AboutPanel::makerUrl()).isValid());
        // Asking again brings the same panel forward.
        delegate->showAbout();
        // The pointers are compared, so a second panel with the same content would fail.
        QCOMPARE(delegate->aboutPanel(), panel);
    }

    // Last: it runs the application's event loop until the program quits.
    void closingTheMainWindowQuits()
    {
        UiStandIns standIns;
        VantorelApp app(standIns.makeDelegate());
        app.launch();
        // Makes sure that the timer was running, as its absence at the end would otherwise prove
        // nothing.
        QTRY_VERIFY(app.appDelegate().controller().hasRefreshTimer());
        // An open About panel does not keep the program running.
        app.appDelegate().showAbout();
        // Queued with a zero delay, so the window closes once exec() is running; a quit asked for
        // earlier would have no effect.
        QTimer::singleShot(0, app.mainWindow(), &QWidget::close);
        // Keeps a program that does not quit from hanging the test: exec() then returns 1 and the
        // comparison with 0 fails. The timer stays pending after a normal quit, one more reason
        // for this test to be last.
        QTimer::singleShot(TestSupport::scaledTimeout(10000), qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        // Quitting has to stop the periodic refresh while the controller still exists.
        QVERIFY(!app.appDelegate().controller().hasRefreshTimer());
    }
};

// Supplies main(), which creates the application object and runs the slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
