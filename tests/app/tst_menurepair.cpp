// The menu repairs on menus the tests build, and the delegate running them after every pass of
// the event loop.

#include "AppDelegate.h"
#include "MenuDelegate.h"
#include "MenuRepair.h"
#include "ServerController.h"
#include "TestSupport.h"
#include "UiStandIns.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Builds menu bars in memory, lets the repairs work on them and compares the resulting items as
// short string lists. One helper turns such a list into a menu and another turns a menu back into
// a list, marking the delegate's own actions by identity. The direct tests call the repairs
// themselves, with a delegate that merely records what it is asked to do. The last test gives a
// menu bar to the application's delegate instead and runs the event loop, so that the repairs
// happen without being called from here.
class RecordingDelegate : public MenuDelegate {
public:
    using MenuDelegate::MenuDelegate;
    void menuNeedsUpdate(QMenu* menu) override { updated.append(menu); }
    void showAbout() override { ++aboutShown; }
    void openSettings() override { ++settingsOpened; }

    // Kept in the order of the calls with repeats included, so a menu that is hooked twice shows
    // up twice.
    QList<QMenu*> updated;
    int aboutShown = 0;
    int settingsOpened = 0;
};

// A menu's items as the tests write them: "-" for a separator, "About" for the delegate's own
// About item, "Settings" for its Settings item, else the title.
QStringList describe(const QMenu* menu, const MenuDelegate& delegate)
{
    QStringList items;
    const QList<QAction*> actions = menu->actions();
    // The delegate's actions are recognised by pointer and not by title. A replaced About item
    // keeps its old title, so the text could not tell it from the original.
    for (const QAction* action : actions) {
        if (action->isSeparator())
            items << u"-"_s;
        else if (action == delegate.aboutAction())
            items << u"About"_s;
        else if (action == delegate.settingsAction())
            items << u"Settings"_s;
        else
            items << action->text();
    }
    return items;
}

// Fills `menu` from the same notation; "About…" items get the About role.
void fill(QMenu* menu, const QStringList& items)
{
    for (const QString& item : items) {
        if (item == u"-"_s) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item);
        // A new action starts with the text heuristic role, so the About role is set explicitly.
        // "About Qt" gets it as well, which gives the row with two About items two real
        // candidates.
        if (item.startsWith(u"About"_s))
            action->setMenuRole(QAction::AboutRole);
    }
}

// Lets the event loop run until it would wait for more events.
void passEventLoop()
{
    QEventLoop loop;
    // The timer ends the nested loop after 20 ms. Events already queued, zero timers included, are
    // handled in the meantime.
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class TestMenuRepair : public QObject {
    Q_OBJECT

private:
    // A member and not a local of initTestCase(), because the folder is deleted together with this
    // object and has to last for all the tests.
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    void initTestCase() { useTestApplicationSettings(m_settingsDir); }
    // QTest calls this before each test function and before each of its data rows.
    void init() { resetTestSettings(); }

    void insertsSettingsAfterAbout_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // In the expected lists "About" is the delegate's action, while an original left in place
        // would read "About Vantorel". The new separator and Settings go in at positions 1 and 2,
        // so the old separator ends up between Settings and Quit.
        QTest::newRow("standard menu")
            << QStringList{u"About Vantorel"_s, u"-"_s, u"Quit Vantorel"_s}
            << QStringList{u"About"_s, u"-"_s, u"Settings"_s, u"-"_s, u"Quit Vantorel"_s};
        QTest::newRow("About alone") << QStringList{u"About Vantorel"_s}
                                     << QStringList{u"About"_s, u"-"_s, u"Settings"_s};
        QTest::newRow("About not first")
            << QStringList{u"Services"_s, u"About Vantorel"_s, u"Hide"_s}
            << QStringList{u"Services"_s, u"About"_s, u"-"_s, u"Settings"_s, u"Hide"_s};
        // Nothing is replaced here: "Hide" stays at position 0, and the separator and Settings
        // take positions 1 and 2, ahead of "Quit".
        QTest::newRow("no About item: after the first item")
            << QStringList{u"Hide"_s, u"Quit"_s} << QStringList{u"Hide"_s, u"-"_s, u"Settings"_s, u"Quit"_s};
        // The separator is added even when there is nothing above it to set apart.
        QTest::newRow("empty application menu") << QStringList{} << QStringList{u"-"_s, u"Settings"_s};
        QTest::newRow("only the first About is replaced")
            << QStringList{u"About Vantorel"_s, u"About Qt"_s}
            << QStringList{u"About"_s, u"-"_s, u"Settings"_s, u"About Qt"_s};
    }
    void insertsSettingsAfterAbout()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        RecordingDelegate delegate;
        QMenuBar bar;
        QMenu* appMenu = bar.addMenu(u"Vantorel"_s);
        fill(appMenu, before);
        // This second menu has no About item, so a repair that reached beyond the first menu would
        // add Settings after "Check for Updates…".
        bar.addMenu(u"Help"_s)->addAction(u"Check for Updates…"_s);

        MenuRepair::insertSettingsMenuItem(&bar, &delegate);
        QCOMPARE(describe(appMenu, delegate), after);
        // Every later pass finds the menu repaired and changes nothing.
        MenuRepair::insertSettingsMenuItem(&bar, &delegate);
        MenuRepair::insertSettingsMenuItem(&bar, &delegate);
        QCOMPARE(describe(appMenu, delegate), after);
        QCOMPARE(describe(bar.actions().at(1)->menu(), delegate), QStringList{u"Check for Updates…"_s});
    }

    void replacedAboutKeepsItsTitleAndShowsOurPanel()
    {
        RecordingDelegate delegate;
        QMenuBar bar;
        QMenu* appMenu = bar.addMenu(u"Vantorel"_s);
        fill(appMenu, {u"About Vantorel"_s});
        MenuRepair::insertSettingsMenuItem(&bar, &delegate);

        // A lone About item becomes About, separator, Settings, which is why the two actions are
        // looked up at positions 0 and 2.
        QAction* about = appMenu->actions().constFirst();
        QCOMPARE(about->text(), u"About Vantorel"_s);
        about->trigger();
        // Exactly one call also rules out an action that was connected twice.
        QCOMPARE(delegate.aboutShown, 1);
        QAction* settings = appMenu->actions().at(2);
        QCOMPARE(settings->text(), u"Settings…"_s);
        QVERIFY(!settings->shortcut().isEmpty());
        settings->trigger();
        QCOMPARE(delegate.settingsOpened, 1);
    }

    void nothingWithoutAnApplicationMenu()
    {
        RecordingDelegate delegate;
        // Each of the three repairs has to accept a null menu bar, and below also a bar without
        // items, which must stay empty.
        MenuRepair::insertSettingsMenuItem(nullptr, &delegate);
        MenuRepair::removeFeedbackMenuItem(nullptr);
        MenuRepair::hookMenuDelegates(nullptr, &delegate);

        QMenuBar empty;
        MenuRepair::insertSettingsMenuItem(&empty, &delegate);
        MenuRepair::removeFeedbackMenuItem(&empty);
        MenuRepair::hookMenuDelegates(&empty, &delegate);
        QVERIFY(empty.actions().isEmpty());

        // The first top-level item is a plain command, not a menu.
        QMenuBar bar;
        // An action added straight to the bar has no menu. The repair must not move on to the next
        // entry in its place: Help holds an About item that would then be replaced.
        bar.addAction(u"Plain"_s);
        QMenu* help = bar.addMenu(u"Help"_s);
        fill(help, {u"About Vantorel"_s});
        MenuRepair::insertSettingsMenuItem(&bar, &delegate);
        QCOMPARE(describe(help, delegate), QStringList{u"About Vantorel"_s});
    }

    void removesFeedbackItems_data()
    {
        QTest::addColumn<QStringList>("before");
        // One pass takes at most one feedback item out of a menu, so the state after the first
        // pass and after the second are given separately.
        QTest::addColumn<QStringList>("afterOnePass");
        QTest::addColumn<QStringList>("afterTwoPasses");
        // Taking out position 1 leaves two separators side by side. One of them goes too, and the
        // remaining one stays although it now opens the menu.
        QTest::newRow("doubled separator left behind")
            << QStringList{u"-"_s, u"Send Feedback…"_s, u"-"_s, u"Help Topics"_s}
            << QStringList{u"-"_s, u"Help Topics"_s} << QStringList{u"-"_s, u"Help Topics"_s};
        QTest::newRow("first item") << QStringList{u"Send Feedback…"_s, u"-"_s, u"Help"_s}
                                    << QStringList{u"-"_s, u"Help"_s} << QStringList{u"-"_s, u"Help"_s};
        // The word is found in either case and anywhere in the title. The first pass stops after
        // "Feedback", and the second takes "Give FEEDBACK now".
        QTest::newRow("two feedback items, one per pass")
            << QStringList{u"A"_s, u"Feedback"_s, u"Give FEEDBACK now"_s, u"B"_s}
            << QStringList{u"A"_s, u"Give FEEDBACK now"_s, u"B"_s} << QStringList{u"A"_s, u"B"_s};
        // A separator left at the end of the menu stays, since it has no second separator next to
        // it.
        QTest::newRow("last item after a separator")
            << QStringList{u"A"_s, u"-"_s, u"feedback"_s} << QStringList{u"A"_s, u"-"_s}
            << QStringList{u"A"_s, u"-"_s};
        QTest::newRow("between separators at the end")
            << QStringList{u"A"_s, u"-"_s, u"Feedback"_s, u"-"_s} << QStringList{u"A"_s, u"-"_s}
            << QStringList{u"A"_s, u"-"_s};
        QTest::newRow("separator and item kept")
            << QStringList{u"A"_s, u"-"_s, u"Feedback"_s, u"B"_s} << QStringList{u"A"_s, u"-"_s, u"B"_s}
            << QStringList{u"A"_s, u"-"_s, u"B"_s};
        // The marker stands in front of the word and does not split it. In the next row a space
        // does split it, so that item stays.
        QTest::newRow("shortcut marker in the title") << QStringList{u"Send &Feedback"_s, u"Help"_s}
                                                      << QStringList{u"Help"_s} << QStringList{u"Help"_s};
        QTest::newRow("no match") << QStringList{u"Feed back"_s, u"-"_s}
                                  << QStringList{u"Feed back"_s, u"-"_s}
                                  << QStringList{u"Feed back"_s, u"-"_s};
    }
    void removesFeedbackItems()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, afterOnePass);
        QFETCH(QStringList, afterTwoPasses);
        RecordingDelegate delegate;
        QMenuBar bar;
        QMenu* appMenu = bar.addMenu(u"Vantorel"_s);
        fill(appMenu, {u"Quit"_s});
        QMenu* help = bar.addMenu(u"Help"_s);
        fill(help, before);
        // The same items in a second menu: each menu loses its own item in the same pass.
        QMenu* window = bar.addMenu(u"Window"_s);
        fill(window, before);

        MenuRepair::removeFeedbackMenuItem(&bar);
        QCOMPARE(describe(help, delegate), afterOnePass);
        QCOMPARE(describe(window, delegate), afterOnePass);
        MenuRepair::removeFeedbackMenuItem(&bar);
        QCOMPARE(describe(help, delegate), afterTwoPasses);
        QCOMPARE(describe(appMenu, delegate), QStringList{u"Quit"_s});
    }

    void hooksEveryTopLevelMenuOnce()
    {
        RecordingDelegate first;
        RecordingDelegate second;
        QMenuBar bar;
        QMenu* appMenu = bar.addMenu(u"Vantorel"_s);
        // This entry has no menu to hook. It stands between the two menus, so a walk that ended
        // here would miss Help.
        bar.addAction(u"Plain"_s);
        QMenu* help = bar.addMenu(u"Help"_s);

        MenuRepair::hookMenuDelegates(&bar, &first);
        MenuRepair::hookMenuDelegates(&bar, &first);
        // The signal is emitted by hand, so no menu has to open on a screen. With a second
        // connection from the repeated hooking, the list would hold four menus and not two.
        Q_EMIT appMenu->aboutToShow();
        Q_EMIT help->aboutToShow();
        QCOMPARE(first.updated, (QList<QMenu*>{appMenu, help}));

        // A new delegate takes over; the old one hears nothing more.
        MenuRepair::hookMenuDelegates(&bar, &second);
        Q_EMIT help->aboutToShow();
        // Still the two entries from before: the last signal reached only the second delegate.
        QCOMPARE(first.updated.size(), 2);
        QCOMPARE(second.updated, QList<QMenu*>{help});
    }

    void delegateRepairsARebuiltMenuAfterTheNextPass()
    {
        UiStandIns standIns;
        // Locals are destroyed in reverse order, so the menu bar goes first, then the delegate,
        // and the objects it was made from go last.
        std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
        QMenuBar bar;
        QMenu* appMenu = bar.addMenu(u"Vantorel"_s);
        fill(appMenu, {u"About Vantorel"_s, u"-"_s, u"Quit Vantorel"_s});
        QMenu* help = bar.addMenu(u"Help"_s);
        fill(help, {u"Send Feedback…"_s, u"-"_s, u"Check for Updates…"_s});
        delegate->setMainMenu(&bar);

        // No repair is called from here, so the changes checked below come from the delegate while
        // the loop runs.
        passEventLoop();
        const QStringList repaired{u"About"_s, u"-"_s, u"Settings"_s, u"-"_s, u"Quit Vantorel"_s};
        QCOMPARE(describe(appMenu, *delegate), repaired);
        QCOMPARE(describe(help, *delegate), (QStringList{u"-"_s, u"Check for Updates…"_s}));

        // The menu is built again from scratch: one pass later it is repaired again, once.
        appMenu->clear();
        // The rebuilt menu has a fresh About item, which must be replaced anew. Comparing with the
        // same list shows that Settings is back and not doubled.
        fill(appMenu, {u"About Vantorel"_s, u"-"_s, u"Quit Vantorel"_s});
        passEventLoop();
        QCOMPARE(describe(appMenu, *delegate), repaired);

        // Just before a menu opens, a feedback item added meanwhile goes.
        help->insertAction(help->actions().constFirst(), new QAction(u"Feedback"_s, help));
        // The event loop does not run between the insertion and this signal, so the removal has to
        // happen inside the signal's own handling.
        Q_EMIT help->aboutToShow();
        QCOMPARE(describe(help, *delegate), (QStringList{u"-"_s, u"Check for Updates…"_s}));

        // The Settings item asks the controller to show the settings.
        QVERIFY(!delegate->controller().showSettings());
        // The flag was seen to be false just before, so it is this trigger that sets it.
        delegate->settingsAction()->trigger();
        QVERIFY(delegate->controller().showSettings());
    }
};

// Menus are widgets and need the QApplication that this macro creates. The moc output is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestMenuRepair)
#include "tst_menurepair.moc"
