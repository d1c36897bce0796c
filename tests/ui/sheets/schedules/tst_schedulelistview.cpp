// The Schedules sheet driven for real over a controller whose fmsadmin is a recording stand-in: the
// table as the tool packs it, the commands for the selected schedule, the question before Run Now,
// and the tool's own words when it prints no table.

#include "AppDelegate.h"
#include "DatabaseTableModel.h"
#include "ScheduleListView.h"
#include "ServerController.h"
#include "TestSupport.h"
#include "UiStandIns.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Columns are aligned by position. Schedule 2 has neither a last nor a next run, and "Last
// Completed" contains a space, so splitting lines at spaces would put cells into the wrong
// columns. The ids 1, 2 and 10 tell number order from text order. The adjacent literals form one
// QString, with the first giving the encoding and the last the suffix.
const QString scheduleTable = u"ID Name   Type   Last Completed   Next Run         Status\n"
                              "1  Daily  Backup 2026-12-16 23:00 2026-12-17 23:00 Enabled\n"
                              "2  Hourly Backup                                   Disabled\n"
                              "10 Verify Verify 2026-12-13 02:00 2026-12-20 02:00 Enabled\n"_s;

int settle()
{
    return TestSupport::scaledTimeout(5000);
}

struct Sheet {
    // Later members are initialised from earlier ones: the delegate from these tools, the
    // controller reference from the delegate. Moving a member up would use one that does not exist
    // yet.
    UiStandIns standIns;
    std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
    ServerController& controller = delegate->controller();
    QWidget window;
    ScheduleListView* view = nullptr;

    // Opens the sheet at the end, after the reply, status and password are settled, so the first
    // listing already sees `table`. A nonzero `exitCode` makes the tool fail while it still prints
    // the text.
    explicit Sheet(const QString& table, int exitCode = 0)
    {
        standIns.tools().setReply(u"LIST_SCHEDULES"_s, table, exitCode);
        standIns.setProcesses(ServerStatus::running);
        controller.setUsername(u"admin"_s);
        // Loading the password ends later, in success or in failure, and the wait accepts either.
        // Its result is dropped on purpose, so these tests also run where there is no password
        // store.
        controller.loadPassword();
        (void)QTest::qWaitFor(
            [this] { return controller.isPasswordKnown() || controller.passwordStoreFailed(); }, settle());
        window.resize(460, 600);
        window.show();
        controller.refreshStatus();
        view = new ScheduleListView(controller, &window);
        view->open();
    }

    QList<QStringList> callsOf(const QString& verb)
    {
        QList<QStringList> calls;
        for (const QStringList& call : standIns.tools().fmsadminCalls()) {
            if (call.value(0) == verb)
                calls.append(call);
        }
        return calls;
    }
    // Searches the sorted rows, because a table row is a position in the current sort order and
    // not a schedule number. An id that is not listed selects nothing, so the listing has to be in
    // before the call.
    void select(const QString& id) const
    {
        const QList<QStringList>& rows = view->model()->sortedClients();
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.at(row).value(0) == id)
                view->table()->selectRow(row);
        }
    }
};

} // namespace

class TestScheduleListView : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    void initTestCase() { useTestApplicationSettings(m_settingsDir); }
    void init() { resetTestSettings(); }

    void showsTheTableSortedByNumber()
    {
        Sheet sheet(scheduleTable);
        // The header line gives the columns and is not counted as a row, so four lines make three
        // schedules.
        QTRY_COMPARE_WITH_TIMEOUT(sheet.view->model()->rowCount(), 3, settle());
        QCOMPARE(
            sheet.view->model()->columns(),
            (QStringList{u"ID"_s, u"Name"_s, u"Type"_s, u"Last Completed"_s, u"Next Run"_s, u"Status"_s}));
        // Numbers sort as numbers: 10 after 2, both ways.
        sheet.view->model()->toggleSort(0);
        QCOMPARE(sheet.view->model()->sortedClients().last().value(0), u"10"_s);
        sheet.view->model()->toggleSort(0);
        QCOMPARE(sheet.view->model()->sortedClients().first().value(0), u"10"_s);
    }

    void commandsFollowTheSelectedSchedule_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("canEnable");
        QTest::addColumn<bool>("canDisable");
        QTest::addColumn<QString>("verb");
        // Schedule 1 is Enabled in the table, so only Disable is offered; schedule 2 is the
        // opposite case. The verb is the command that the one enabled button must send.
        QTest::newRow("enabled") << u"1"_s << false << true << u"DISABLE"_s;
        QTest::newRow("disabled") << u"2"_s << true << false << u"ENABLE"_s;
    }

    void commandsFollowTheSelectedSchedule()
    {
        QFETCH(QString, id);
        QFETCH(bool, canEnable);
        QFETCH(bool, canDisable);
        QFETCH(QString, verb);
        Sheet sheet(scheduleTable);
        QTRY_COMPARE_WITH_TIMEOUT(sheet.view->model()->rowCount(), 3, settle());
        sheet.select(id);
        QCOMPARE(sheet.view->enableButton()->isEnabled(), canEnable);
        QCOMPARE(sheet.view->disableButton()->isEnabled(), canDisable);
        QVERIFY(sheet.view->runButton()->isEnabled());
        sheet.standIns.tools().clearCalls();
        (canEnable ? sheet.view->enableButton() : sheet.view->disableButton())->click();
        QTRY_COMPARE_WITH_TIMEOUT(sheet.callsOf(verb).size(), 1, settle());
        // For schedule 1 this is "DISABLE SCHEDULE 1 -y". Only the first four arguments are
        // compared.
        QCOMPARE(sheet.callsOf(verb).first().mid(0, 4), (QStringList{verb, u"SCHEDULE"_s, id, u"-y"_s}));
        // The outcome is logged, then the table is listed again.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.controller.busyScheduleID(), settle());
        QCOMPARE(sheet.controller.logStatus(), LogStatus::success);
        // The calls were cleared before the click, so a LIST call found now was made after the
        // change and is not the one from opening the sheet.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.callsOf(u"LIST"_s).isEmpty(), settle());
    }

    void runNowAsksFirst()
    {
        Sheet sheet(scheduleTable);
        QTRY_COMPARE_WITH_TIMEOUT(sheet.view->model()->rowCount(), 3, settle());
        sheet.select(u"1"_s);
        sheet.view->runButton()->click();
        QVERIFY(sheet.view->runAlert());
        // The alert names the schedule by the Name column of the selected row and not by its
        // number.
        QCOMPARE(sheet.view->runAlert()->text(), u"Run \u201cDaily\u201d now?"_s);
        sheet.view->runAlert()->cancelButton()->click();
        // The alert may still be there right after Cancel, so its disappearance is polled for
        // before the second try.
        QTRY_VERIFY(!sheet.view->runAlert());
        QTest::qWait(100);
        QVERIFY(sheet.callsOf(u"RUN"_s).isEmpty());

        sheet.view->runButton()->click();
        sheet.view->runAlert()->destructiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(sheet.callsOf(u"RUN"_s).size(), 1, settle());
        QCOMPARE(sheet.callsOf(u"RUN"_s).first().mid(0, 3), (QStringList{u"RUN"_s, u"SCHEDULE"_s, u"1"_s}));
    }

    void showsTheToolsWordsWithoutATable_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitCode");
        // The two rows differ in the exit code: a tool that succeeds without printing a table, and
        // one that fails with an error.
        QTest::newRow("no ID column") << u"Schedules are managed in the Admin Console."_s << 0;
        QTest::newRow("error") << u"Error: 10502 (Host unreachable)"_s << 6;
    }

    void showsTheToolsWordsWithoutATable()
    {
        QFETCH(QString, output);
        QFETCH(int, exitCode);
        // The line break is added here, as a tool would print it, and the placeholder is expected
        // to show the text without it.
        Sheet sheet(output + u'\n', exitCode);
        QTRY_COMPARE_WITH_TIMEOUT(sheet.view->placeholder()->text(), output, settle());
        QVERIFY(sheet.view->placeholder()->isVisible());
        QVERIFY(!sheet.view->runButton()->isEnabled());
    }
};

// Qt Test's main creates the application object that widgets need and then runs the private slots
// in order.
QTEST_MAIN(TestScheduleListView)
#include "tst_schedulelistview.moc"
