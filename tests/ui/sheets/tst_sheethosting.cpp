// The main window presents the four sheets bound to their flags: the flag turning true shows the
// sheet over the window, every way of closing it sets the flag back to false, and only one sheet
// is on screen at a time.

#include "AppDelegate.h"
#include "ClientListView.h"
#include "ContentView.h"
#include "DatabaseListView.h"
#include "EventLogView.h"
#include "ProcessListView.h"
#include "ServerController.h"
#include "SettingsView.h"
#include "SheetHost.h"
#include "UiStandIns.h"
#include "UpdateCheckView.h"
#include "UpdateChecker.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct Window {
    UiStandIns standIns;
    std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
    ContentView view{delegate->controller(), delegate->updateChecker(), delegate->shell()};

    Window() { view.show(); }

    // Null when no sheet is up, which is how the tests see that the host has let go of a closed
    // one.
    QDialog* sheet() const { return view.sheets().currentSheet(); }
    // Looks at the dialogs themselves instead of asking the host, so a second sheet shown beside
    // the current one would be counted. It finds only dialogs below the view in the object tree,
    // and leaves out hidden ones.
    int visibleSheets() const
    {
        int count = 0;
        for (const QDialog* dialog : view.findChildren<QDialog*>()) {
            if (dialog->isVisible())
                ++count;
        }
        return count;
    }
};

enum class Closing { done, escape, flagCleared };

} // namespace

// The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Closing)

class TestSheetHosting : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;

    // The flag of each sheet: its setter and its reader.
    struct Flag {
        // Both functions take the Window as an argument, so a Flag holds no reference to one and
        // cannot outlive it.
        std::function<void(Window&, bool)> set;
        std::function<bool(Window&)> get;
    };
    // The last return serves every name not listed above it, which is how processListSheet gets
    // its flag. A new sheet needs a branch of its own; without one the process list would open and
    // the object name check would fail.
    static Flag flag(const QString& name)
    {
        if (name == u"settingsSheet"_s)
            return {[](Window& w, bool on) { w.delegate->controller().setShowSettings(on); },
                    [](Window& w) { return w.delegate->controller().showSettings(); }};
        if (name == u"updateSheet"_s)
            return {[](Window& w, bool on) { w.delegate->updateChecker().setShowSheet(on); },
                    [](Window& w) { return w.delegate->updateChecker().showSheet(); }};
        if (name == u"clientListSheet"_s)
            return {[](Window& w, bool on) { w.view.setShowClientList(on); },
                    [](Window& w) { return w.view.showClientList(); }};
        if (name == u"databaseListSheet"_s)
            return {[](Window& w, bool on) { w.view.setShowDatabaseList(on); },
                    [](Window& w) { return w.view.showDatabaseList(); }};
        if (name == u"eventLogSheet"_s)
            return {[](Window& w, bool on) { w.view.setShowEventLog(on); },
                    [](Window& w) { return w.view.showEventLog(); }};
        return {[](Window& w, bool on) { w.view.setShowProcessList(on); },
                [](Window& w) { return w.view.showProcessList(); }};
    }

private Q_SLOTS:
    void initTestCase() { useTestApplicationSettings(m_settingsDir); }
    void init() { resetTestSettings(); }

    void showsEachSheetWhileItsFlagIsSet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Closing>("closing");
        // Six names and three ways of closing give 18 rows, such as "updateSheet, Escape". The
        // name is both the key for flag() and the expected object name.
        for (const QString& name : {u"settingsSheet"_s, u"updateSheet"_s, u"clientListSheet"_s,
                                    u"processListSheet"_s, u"databaseListSheet"_s, u"eventLogSheet"_s}) {
            QTest::addRow("%s, Done", qPrintable(name)) << name << Closing::done;
            QTest::addRow("%s, Escape", qPrintable(name)) << name << Closing::escape;
            QTest::addRow("%s, flag cleared", qPrintable(name)) << name << Closing::flagCleared;
        }
    }
    void showsEachSheetWhileItsFlagIsSet()
    {
        QFETCH(QString, name);
        QFETCH(Closing, closing);
        Window window;
        const Flag sheetFlag = flag(name);
        sheetFlag.set(window, true);
        // Turns null when the dialog is deleted, so the checks after closing can still use it; a
        // plain pointer would dangle.
        QPointer<QDialog> sheet = window.sheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->objectName(), name);
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        const bool rightKind =
            name == u"settingsSheet"_s       ? qobject_cast<SettingsView*>(sheet) != nullptr
            : name == u"updateSheet"_s       ? qobject_cast<UpdateCheckView*>(sheet) != nullptr
            : name == u"clientListSheet"_s   ? qobject_cast<ClientListView*>(sheet) != nullptr
            : name == u"databaseListSheet"_s ? qobject_cast<DatabaseListView*>(sheet) != nullptr
            : name == u"eventLogSheet"_s     ? qobject_cast<EventLogView*>(sheet) != nullptr
                                             : qobject_cast<ProcessListView*>(sheet) != nullptr;
        QVERIFY(rightKind);
        // Without this wait the checks for a hidden sheet could pass for one that had never
        // appeared.
        QVERIFY(QTest::qWaitForWindowExposed(sheet));

        switch (closing) {
        case Closing::done: {
            // The update sheet's default button in its first state is Close.
            auto* button =
                sheet->findChild<QPushButton*>(name == u"updateSheet"_s ? u"closeButton"_s : u"doneButton"_s);
            QVERIFY(button);
            button->click();
            break;
        }
        case Closing::escape:
            QTest::keyClick(sheet, Qt::Key_Escape);
            break;
        case Closing::flagCleared:
            sheetFlag.set(window, false);
            break;
        }
        // The null test comes first because the dialog may be deleted between two polls. The flag
        // and the host are then checked without waiting: once the sheet is hidden, both must
        // already agree.
        QTRY_VERIFY(!sheet || !sheet->isVisible());
        QVERIFY(!sheetFlag.get(window));
        QVERIFY(!window.sheet());
        QTRY_VERIFY(!sheet); // a closed sheet is gone; the next one starts afresh
    }

    void showsOneSheetAtATime()
    {
        Window window;
        window.view.setShowClientList(true);
        // Asked for while the client list is up: the second request must neither replace the first
        // sheet nor get lost.
        window.delegate->updateChecker().setShowSheet(true);
        QVERIFY(qobject_cast<ClientListView*>(window.sheet()));
        QTRY_COMPARE(window.visibleSheets(), 1);
        window.sheet()->findChild<QPushButton*>(u"doneButton"_s)->click();
        // Checked at once, since click() runs its slots before it returns. The next sheet may need
        // a turn of the event loop, so that check polls.
        QVERIFY(!window.view.showClientList());
        // The update sheet asked for meanwhile comes next.
        QTRY_VERIFY(qobject_cast<UpdateCheckView*>(window.sheet()));
        QTRY_COMPARE(window.visibleSheets(), 1);
        // Cancel of a download closes the sheet through the checker's flag; here, Close.
        window.sheet()->findChild<QPushButton*>(u"closeButton"_s)->click();
        QVERIFY(!window.delegate->updateChecker().showSheet());
        QTRY_COMPARE(window.visibleSheets(), 0);
    }
};

QTEST_MAIN(TestSheetHosting)
#include "tst_sheethosting.moc"
