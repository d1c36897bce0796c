// The databases sheet driven for real over a controller whose fmsadmin is a recording stand-in: the
// table and each row's commands, the questions before Close and Pause, the command lines that run,
// the tool's own words when it prints no table, and messages to the clients.

#include "AppDelegate.h"
#include "ClientListView.h"
#include "CloseDatabaseAlert.h"
#include "DatabaseActions.h"
#include "DatabaseListView.h"
#include "DatabaseTableModel.h"
#include "RunningCommandBar.h"
#include "SendMessageDialog.h"
#include "ServerController.h"
#include "TestSupport.h"
#include "UiStandIns.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest carries each data column through Qt's metatype system, which these two declarations serve.
// The macro specialises a template in Qt's own namespace, so it has to stand at global scope,
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(DatabaseTable::State)
Q_DECLARE_METATYPE(DatabaseActions::Action)

namespace {

using State = DatabaseTable::State;
using Action = DatabaseActions::Action;

// One row for each case the tests need: a normal, a closed and a paused database, and one in a
// state that offers no command. The status "paused" is in lower case, one file name contains
// spaces and another a slash, and rows 2 and 4 have no privileges cell. The sizes sort differently
// as text and as numbers: 1048576 comes first as text, 688128 as a number.
const QString fileTable =
    u"ID  File                          Clients  Size      Status  Enabled Extended Privileges\n"
    "1   Sample.fmp12                  1        4194304   Normal  fmapp fmwebdirect\n"
    "2   Invoices.fmp12                0        1048576   Closed\n"
    "3   Sales Report 2024.fmp12       4        98566144  paused  fmapp fmxdbc fmrest\n"
    "4   Secure/Human Resources.fmp12  0        688128    Closing\n"_s;

// The upper limit for waits on the controller and its tool, scaled by TestSupport. The waiting
// calls return as soon as their condition holds, so a generous limit costs time only when a test
// fails.
int settle()
{
    return TestSupport::scaledTimeout(5000);
}

// Keeps the order of the buttons, so the comparisons below check the order of a row's commands as
// well as their presence.
QStringList titles(const QList<QPushButton*>& buttons)
{
    QStringList result;
    for (const QPushButton* button : buttons)
        result.append(button->text());
    return result;
}

// The sheet over a window, on a controller whose server runs and whose fmsadmin lists `table`.
struct Sheet {
    UiStandIns standIns;
    std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
    ServerController& controller = delegate->controller();
    QWidget window;
    // Held as a plain pointer because the constructor passes the window as its parent, and a Qt
    // parent deletes its children.
    DatabaseListView* view = nullptr;

    explicit Sheet(const QString& table, int exitCode = 0)
    {
        // A reply is keyed by the leading words of the command line joined with underscores, as
        // "OPEN_2" is for opening database 2. It is set before the sheet opens, so that the first
        // listing already finds it.
        standIns.tools().setReply(u"LIST_FILES_-s"_s, table, exitCode);
        standIns.setProcesses(ServerStatus::running);
        controller.setUsername(u"admin"_s);
        // The dialogs for closing a database and for sending a message start with this text, which
        // the tests check.
        controller.setDisconnectMessage(u"Maintenance at 6."_s);
        // The store's answer, as a moment after start: until then the listing waits for the password.
        controller.loadPassword();
        (void)QTest::qWaitFor(
            [this] { return controller.isPasswordKnown() || controller.passwordStoreFailed(); }, settle());
        window.resize(460, 600);
        window.show();
        controller.refreshStatus();
        view = new DatabaseListView(controller, &window);
        view->open();
    }

    // Waits until no listing is under way. It also returns true at once when none has started, so
    // it does not prove that rows have arrived; tests that need rows wait for the row count as
    // well.
    bool listed()
    {
        return QTest::qWaitFor([this] { return !controller.isFetchingDatabases(); }, settle());
    }
    // Picks the recorded command lines whose first word is the verb, complete and in the order
    // recorded. "LIST" therefore matches the listing of files and that of clients alike.
    QList<QStringList> callsOf(const QString& verb)
    {
        QList<QStringList> calls;
        for (const QStringList& call : standIns.tools().fmsadminCalls()) {
            if (call.value(0) == verb)
                calls.append(call);
        }
        return calls;
    }
    // Selects the row of the database with `id`, as a click or the arrow keys do.
    void select(const QString& id) const
    {
        // Looks in the sorted rows because their positions are the ones the table shows, so an id
        // is found whatever the current sort. An id that is not listed leaves the selection as it
        // was.
        const QList<QStringList>& rows = view->model()->sortedClients();
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.at(row).value(0) == id)
                view->table()->selectRow(row);
        }
    }
    // Returns null when the row does not offer the command at this moment, which includes the time
    // its own command runs. Most callers use the result directly, so they must first wait until
    // the rows are there.
    QPushButton* button(const QString& database, const QString& title) const
    {
        for (QPushButton* button : view->rowButtons(database)) {
            if (button->text() == title)
                return button;
        }
        return nullptr;
    }
};

} // namespace

// Each test builds its own Sheet, so no recorded call, reply or selection carries over to the
// next. A slot ending in _data supplies the rows for the slot of the same name, which QTest then
// runs once for each row.
class TestDatabaseListView : public QObject {
    Q_OBJECT

private:
    // A member rather than a local, so the directory outlives all the tests that keep their
    // settings in it.
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    // QTest calls this once before the first test, whereas init() runs before every test and every
    // data row. One test therefore cannot see settings another has left.
    void initTestCase() { useTestApplicationSettings(m_settingsDir); }
    void init() { resetTestSettings(); }

    void commandsFollowTheState_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QList<Action>>("actions");
        QTest::newRow("normal") << State::normal << QList<Action>{Action::close, Action::pause};
        QTest::newRow("closed") << State::closed << QList<Action>{Action::open};
        QTest::newRow("paused") << State::paused << QList<Action>{Action::resume};
        // A state the program does not recognise must offer nothing rather than a guess.
        QTest::newRow("unknown") << State::unknown << QList<Action>();
    }
    void commandsFollowTheState()
    {
        QFETCH(State, state);
        QFETCH(QList<Action>, actions);
        QCOMPARE(DatabaseActions::available(state), actions);
    }

    void showsTheTableWithEachRowsCommands()
    {
        Sheet sheet(fileTable);
        // Stays attached to the model for the whole test, so that an inconsistent signal or index
        // during the sort and the refresh below is reported as a failure too.
        QAbstractItemModelTester tester(sheet.view->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The listing arrives asynchronously, so the count is polled; the checks after it rely on
        // all four rows being present.
        QTRY_COMPARE_WITH_TIMEOUT(sheet.view->model()->rowCount(), 4, settle());
        QCOMPARE(sheet.view->model()->columns(),
                 (QStringList{u"ID"_s, u"File"_s, u"Clients"_s, u"Size"_s, u"Status"_s,
                              u"Enabled Extended Privileges"_s}));
        QVERIFY(sheet.view->table()->isVisible());
        QCOMPARE(titles(sheet.view->rowButtons(u"1"_s)), (QStringList{u"Close"_s, u"Pause"_s}));
        QCOMPARE(titles(sheet.view->rowButtons(u"2"_s)), QStringList{u"Open"_s});
        QCOMPARE(titles(sheet.view->rowButtons(u"3"_s)), QStringList{u"Resume"_s});
        // Row 4 reads "Closing", a state in which no command applies, so it has no buttons at all.
        QCOMPARE(titles(sheet.view->rowButtons(u"4"_s)), QStringList());
        // The visible title is the same in each row that can be paused. The accessible name adds
        // the file, so that a screen reader can tell the buttons apart.
        QCOMPARE(sheet.button(u"1"_s, u"Pause"_s)->accessibleName(), u"Pause Sample.fmp12"_s);

        // Sorted numerically by size; a refresh with another state keeps the order and the selection
        // and gives the row the buttons of its new state.
        sheet.view->model()->toggleSort(3);
        // Column 3 is Size, and 688128 is the smallest number. Sorted as text, 1048576 would lead
        // and the first id would be 2.
        QCOMPARE(sheet.view->model()->sortedClients().first().value(0), u"4"_s);
        sheet.view->table()->selectRow(1);
        QCOMPARE(sheet.view->model()->sortedClients().at(1).value(0), u"2"_s);
        // Only database 2 changes, because "Closing" does not contain "Closed". The text is copied
        // first, since replace() works in place and the table is a constant shared by the tests.
        sheet.standIns.tools().setReply(u"LIST_FILES_-s"_s,
                                        QString(fileTable).replace(u"Closed"_s, u"Normal"_s));
        sheet.controller.refreshDatabases();
        QTRY_COMPARE_WITH_TIMEOUT(titles(sheet.view->rowButtons(u"2"_s)),
                                  (QStringList{u"Close"_s, u"Pause"_s}), settle());
        // This and the next line belong together: row 1 is still selected and row 1 is still
        // database 2. Either alone would also pass if the rows had moved under the selection.
        QCOMPARE(sheet.view->table()->selectionModel()->selectedRows().value(0).row(), 1);
        QCOMPARE(sheet.view->model()->sortedClients().at(1).value(0), u"2"_s);
    }

    void showsTheToolsWordsWithoutATable_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("shown");
        // The tool's text is shown without its final newline, and the exit code 6 does not appear
        // in it.
        QTest::newRow("error") << u"Error: 10502 (Host unreachable)\n"_s << 6
                               << u"Error: 10502 (Host unreachable)"_s;
        // The exit code is 0 here, yet without a table header there is nothing to split into
        // columns, so the paths are shown as they came.
        QTest::newRow("an older version's plain paths")
            << u"filelinux:/Data/Databases/A.fmp12\nfilelinux:/Data/Databases/B.fmp12\n"_s << 0
            << u"filelinux:/Data/Databases/A.fmp12\nfilelinux:/Data/Databases/B.fmp12"_s;
        QTest::newRow("silent failure") << QString() << 3 << u"(no output)"_s;
        // A header without rows is a valid table, so the sheet says that nothing is hosted instead
        // of showing the header as the tool's words.
        QTest::newRow("nothing hosted")
            << u"ID  File  Clients  Size  Status\n"_s << 0 << u"No hosted databases."_s;
    }
    void showsTheToolsWordsWithoutATable()
    {
        QFETCH(QString, output);
        QFETCH(int, exitCode);
        QFETCH(QString, shown);
        Sheet sheet(output, exitCode);
        QVERIFY(sheet.listed());
        QTRY_VERIFY(sheet.view->placeholder()->isVisible());
        QCOMPARE(sheet.view->placeholder()->text(), shown);
        QCOMPARE(sheet.view->model()->rowCount(), 0);
    }

    void runsEachCommand_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("expected");
        const QStringList credentials{u"-u"_s, u"admin"_s};
        // The expected lists are compared whole and in order: the verb, the database's id rather
        // than its file name, "-y", then the credentials.
        QTest::newRow("open") << u"2"_s << u"Open"_s << QStringList{u"OPEN"_s, u"2"_s, u"-y"_s} + credentials;
        QTest::newRow("resume") << u"3"_s << u"Resume"_s
                                << QStringList{u"RESUME"_s, u"3"_s, u"-y"_s} + credentials;
        QTest::newRow("pause, confirmed")
            << u"1"_s << u"Pause"_s << QStringList{u"PAUSE"_s, u"1"_s, u"-y"_s} + credentials;
        // The message starts with a dash and contains quotes and a line break, to show that it
        // reaches the tool as one unaltered argument. The delay typed into the alert follows as
        // "-t 90".
        QTest::newRow("close, confirmed")
            << u"1"_s << u"Close"_s
            << QStringList{u"CLOSE"_s, u"1"_s, u"-y"_s} + credentials +
                   QStringList{u"-m"_s, u"-Back \"soon\"\nIT"_s, u"-t"_s, u"90"_s};
    }
    void runsEachCommand()
    {
        QFETCH(QString, database);
        QFETCH(QString, button);
        QFETCH(QStringList, expected);
        Sheet sheet(fileTable);
        QTRY_COMPARE_WITH_TIMEOUT(sheet.view->model()->rowCount(), 4, settle());
        // Keyed to this one command, for example "CLOSE_1". The last argument holds the reply
        // back, so that the checks on the running command below have time to see it.
        sheet.standIns.tools().setReply(expected.first() + u'_' + database, u"Done.\n"_s, 0, 0.6);
        // Counted before the click, because opening the sheet has already caused listings of its
        // own.
        const int listings = int(sheet.callsOf(u"LIST"_s).size());

        sheet.button(database, button)->click();
        // Only Pause and Close ask first; Open and Resume run directly from the click, so they
        // need no branch here.
        if (button == u"Pause"_s) {
            // A QPointer turns null when the alert is deleted, where a plain pointer would dangle.
            QPointer<ConfirmationAlert> alert = sheet.view->confirmationAlert();
            QVERIFY(alert);
            QCOMPARE(alert->text(), u"Pause Sample.fmp12?"_s);
            QCOMPARE(alert->informativeText(), u"Users cannot work in it until it is resumed."_s);
            QCOMPARE(alert->destructiveButton()->text(), u"Pause"_s);
            alert->destructiveButton()->click();
        } else if (button == u"Close"_s) {
            QPointer<CloseDatabaseAlert> alert = sheet.view->closeAlert();
            QVERIFY(alert);
            alert->messageField()->setPlainText(u"-Back \"soon\"\nIT"_s);
            alert->delayField()->setValue(90);
            alert->destructiveButton()->click();
        }

        // While it runs, its row shows progress and no other row takes a command.
        QCOMPARE(sheet.controller.busyDatabaseID(), std::optional<QString>(database));
        QTRY_VERIFY(sheet.view->rowButtons(database).isEmpty());
        // Databases 1 and 2 both have buttons when idle, so either can stand for the other rows.
        // The check that the list is not empty keeps the loop after it from passing without
        // testing a button.
        const QString other = database == u"2"_s ? u"1"_s : u"2"_s;
        QVERIFY(!sheet.view->rowButtons(other).isEmpty());
        for (QPushButton* otherButton : sheet.view->rowButtons(other))
            QVERIFY(!otherButton->isEnabled());

        QTRY_COMPARE_WITH_TIMEOUT(sheet.controller.busyDatabaseID(), std::nullopt, settle());
        const QList<QStringList> calls = sheet.callsOf(expected.first());
        // Exactly one call: neither the confirmation nor the refresh afterwards may run the
        // command a second time.
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first(), expected);
        // The log opens with the command line itself, for example "$ fmsadmin CLOSE 1", followed
        // by the tool's output and finally the exit code.
        QVERIFY(sheet.controller.log().startsWith(u"$ fmsadmin "_s + expected.first() + u' ' + database));
        QVERIFY(sheet.controller.log().contains(u"Done."_s));
        QVERIFY(sheet.controller.log().endsWith(u"(exit code 0)"_s));
        QCOMPARE(sheet.controller.logStatus(), LogStatus::success);
        // The table and the count are read again.
        QTRY_VERIFY_WITH_TIMEOUT(sheet.callsOf(u"LIST"_s).size() >= listings + 2, settle());
    }

    void asksBeforeClosing()
    {
        Sheet sheet(fileTable);
        QTRY_COMPARE_WITH_TIMEOUT(sheet.view->model()->rowCount(), 4, settle());
        sheet.button(u"1"_s, u"Close"_s)->click();
        QPointer<CloseDatabaseAlert> alert = sheet.view->closeAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), u"Close Sample.fmp12?"_s);
        // The text comes from the disconnect message that Sheet sets on the controller.
        QCOMPARE(alert->messageField()->toPlainText(), u"Maintenance at 6."_s);
        QCOMPARE(alert->delayField()->value(), 0);
        QCOMPARE(alert->delayField()->minimum(), 0);
        QCOMPARE(alert->delayField()->maximum(), 3600);
        QCOMPARE(alert->destructiveButton()->text(), u"Close"_s);
        QCOMPARE(alert->cancelButton()->text(), u"Cancel"_s);
        // Return answers Cancel.
        QTest::keyClick(alert->delayField(), Qt::Key_Return);
        // The pointer turns null only once the alert has been deleted, so this also checks that an
        // answered alert does not linger.
        QTRY_VERIFY(!alert);
        QVERIFY(sheet.callsOf(u"CLOSE"_s).isEmpty());
        QCOMPARE(sheet.controller.busyDatabaseID(), std::nullopt);
    }

    void sendsMessages()
    {
        Sheet sheet(fileTable);
        // Two clients, one with a name outside ASCII, for the second half of the test. The reply
        // is set now, before the client list is opened.
        sheet.standIns.tools().setReply(u"LIST_CLIENTS"_s,
                                        u"Client ID  User Name\n7          Zoë\n9          sam\n"_s);

        // To every client, from the databases sheet; a blank text cannot be sent.
        sheet.view->sendMessageButton()->click();
        QPointer<SendMessageDialog> dialog = sheet.view->sendMessageDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->messageField()->toPlainText(), u"Maintenance at 6."_s);
        dialog->messageField()->setPlainText(u" \n "_s);
        // Spaces and a line break alone count as blank.
        QVERIFY(!dialog->sendButton()->isEnabled());
        // The text begins like an option and contains a line break and quotes, so the comparison
        // below shows whether it stays a single argument.
        dialog->messageField()->setPlainText(u"-m Coffee\n\"now\""_s);
        dialog->sendButton()->click();
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE_WITH_TIMEOUT(sheet.callsOf(u"SEND"_s).size(), 1, settle());
        // Without "-c" the message is meant for every client; the second half of the test expects
        // that option with an id.
        QCOMPARE(sheet.callsOf(u"SEND"_s).first(),
                 (QStringList{u"SEND"_s, u"-m"_s, u"-m Coffee\n\"now\""_s, u"-u"_s, u"admin"_s}));
        // Waits for the first message to finish, so that the second is not attempted while one is
        // still being sent.
        QTRY_VERIFY(!sheet.controller.isSendingMessage());
        sheet.view->accept();

        // To the selected client, from the client list.
        auto* clients = new ClientListView(sheet.controller, &sheet.window);
        clients->open();
        // Lets a count that is already being read finish, so that the refresh after it is a
        // request of its own.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.controller.isFetchingClientCount(), settle());
        sheet.controller.refreshClientCount();
        QTRY_COMPARE_WITH_TIMEOUT(clients->model()->rowCount(), 2, settle());
        // With no client selected there is nobody to address, so the button stays disabled until a
        // row is chosen.
        QVERIFY(!clients->sendMessageButton()->isEnabled());
        // Row 1 is the second client of the reply, id 9 and user "sam"; the title and the command
        // line below must agree with that.
        clients->table()->selectRow(1);
        QVERIFY(clients->sendMessageButton()->isEnabled());
        clients->sendMessageButton()->click();
        dialog = clients->sendMessageDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), u"Send Message to sam"_s);
        dialog->sendButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(sheet.callsOf(u"SEND"_s).size(), 2, settle());
        // Only the first five arguments are compared: the client's id after "-c" and the text the
        // dialog was opened with, sent unedited.
        QCOMPARE(sheet.callsOf(u"SEND"_s).last().mid(0, 5),
                 (QStringList{u"SEND"_s, u"-c"_s, u"9"_s, u"-m"_s, u"Maintenance at 6."_s}));
    }

    void selectedRowCommandsReachScreenReaders();
    void keysOpenTheSelectedRowsCommands_data();
    void keysOpenTheSelectedRowsCommands();
    void aRunningCommandShowsItsTimeAndCancels();

    void listsOnlyWhileShown()
    {
        Sheet sheet(fileTable);
        QTRY_VERIFY(sheet.controller.watchDatabases());
        QVERIFY(sheet.listed());
        // Counts only the calls with "-s", the listing of files. Reads of the client count also
        // begin with LIST and would blur the result.
        const auto listings = [&sheet] {
            int count = 0;
            for (const QStringList& call : sheet.callsOf(u"LIST"_s))
                count += call.contains(u"-s"_s) ? 1 : 0;
            return count;
        };
        const int before = listings();
        sheet.controller.refreshStatus();
        QVERIFY(sheet.listed());
        // One status refresh brings exactly one more listing while the sheet is open.
        QCOMPARE(listings(), before + 1);
        sheet.view->accept();
        QTRY_VERIFY(!sheet.controller.watchDatabases());
        sheet.controller.refreshStatus();
        // That something does not happen cannot be polled for, so a fixed pause gives an unwanted
        // listing time to start before the count is compared.
        QTest::qWait(200);
        QVERIFY(sheet.listed());
        QCOMPARE(listings(), before + 1);
    }
};

// What a screen reader finds under `root` with the accessible `name`, depth first.
QAccessibleInterface* findAccessible(QAccessibleInterface* root, const QString& name)
{
    // A child's interface may be null, so the recursion can hand one in.
    if (!root)
        return nullptr;
    // An invisible element is not returned, but the search still goes on into its children.
    if (root->text(QAccessible::Name) == name && !root->state().invisible)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(root->child(i), name))
            return found;
    }
    return nullptr;
}

void TestDatabaseListView::selectedRowCommandsReachScreenReaders()
{
    Sheet sheet(fileTable);
    QVERIFY(sheet.listed());
    QTRY_COMPARE(sheet.view->model()->rowCount(), 4);
    sheet.select(u"1"_s);
    // The same root serves all the lookups below. Each searches the tree again, so it sees the
    // names that belong to the current selection.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(sheet.view);
    // The selected database's commands, named with its file, pressable through the interface.
    QAccessibleInterface* pause = findAccessible(root, u"Pause Sample.fmp12"_s);
    QVERIFY(pause);
    QCOMPARE(pause->role(), QAccessible::Button);
    QVERIFY(!pause->state().disabled);
    QVERIFY(findAccessible(root, u"Close Sample.fmp12"_s));
    // Unlike the buttons in a row, which exist only for available commands, the selected
    // database's commands include the unavailable ones, present but disabled.
    QVERIFY(findAccessible(root, u"Open Sample.fmp12"_s)->state().disabled);
    // Goes through the accessibility interface, as assistive software does, and must lead to the
    // same question as a click on the row's button.
    pause->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(sheet.view->confirmationAlert());
    sheet.view->confirmationAlert()->destructiveButton()->click();
    QTRY_COMPARE(sheet.callsOf(u"PAUSE"_s).size(), 1);
    QCOMPARE(sheet.callsOf(u"PAUSE"_s).first().value(1), u"1"_s);

    // A closed database offers only Open, here and from the keyboard.
    QTRY_VERIFY(!sheet.controller.busyDatabaseID());
    // Selecting another row gives the commands the new file's name, so "Pause Invoices.fmp12" can
    // be found from here on.
    sheet.select(u"2"_s);
    QVERIFY(findAccessible(root, u"Open Invoices.fmp12"_s));
    QVERIFY(!findAccessible(root, u"Open Invoices.fmp12"_s)->state().disabled);
    QVERIFY(findAccessible(root, u"Pause Invoices.fmp12"_s)->state().disabled);
}

void TestDatabaseListView::keysOpenTheSelectedRowsCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
}

void TestDatabaseListView::keysOpenTheSelectedRowsCommands()
{
    QFETCH(int, key);
    Sheet sheet(fileTable);
    QVERIFY(sheet.listed());
    QTRY_COMPARE(sheet.view->model()->rowCount(), 4);
    sheet.select(u"3"_s);
    sheet.view->table()->setFocus();
    // The key goes to the table itself, which must have the focus and a selected row for the menu
    // to concern a database.
    QTest::keyClick(sheet.view->table(), Qt::Key(key));
    QMenu* menu = nullptr;
    // The menu is found through the application because it is a popup of its own. The extra
    // parentheses make the assignment the condition, so the pointer is kept once the menu appears.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text();
    // A paused database offers only Resume, so the menu leaves out unavailable commands instead of
    // greying them.
    QCOMPARE(entries, QStringList{u"Resume"_s});
    // Return works without an arrow key before it only if the first entry is already the current
    // one.
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_COMPARE(sheet.callsOf(u"RESUME"_s).size(), 1);
    QCOMPARE(sheet.callsOf(u"RESUME"_s).first().value(1), u"3"_s);
}

void TestDatabaseListView::aRunningCommandShowsItsTimeAndCancels()
{
    Sheet sheet(fileTable);
    QVERIFY(sheet.listed());
    QTRY_COMPARE(sheet.view->model()->rowCount(), 4);
    // The reply is held back far longer than the test lasts, so that the command can end only by
    // being cancelled.
    sheet.standIns.tools().setReply(u"OPEN_2"_s, {}, 0, 600);
    RunningCommandBar* bar = sheet.view->runningBar();
    QVERIFY(bar->isHidden());
    sheet.button(u"2"_s, u"Open"_s)->click();
    QVERIFY(sheet.controller.busyDatabaseID());
    QTRY_VERIFY(bar->isVisible());
    // Matches any time from 0:00 to 0:09, which leaves room for a slow machine.
    QVERIFY2(bar->elapsedLabel()->text().contains(u"0:0"_s), qPrintable(bar->elapsedLabel()->text()));
    QTest::mouseClick(bar->cancelButton(), Qt::LeftButton);
    // Checked without waiting: the controller must be free as soon as the click has been handled.
    // The bar may take a moment longer to go.
    QVERIFY(!sheet.controller.busyDatabaseID());
    QTRY_VERIFY(bar->isHidden());
    QVERIFY2(sheet.controller.log().contains(u"Cancelled after"_s), qPrintable(sheet.controller.log()));
    // The row's commands are back.
    QTRY_VERIFY(sheet.button(u"2"_s, u"Open"_s) && sheet.button(u"2"_s, u"Open"_s)->isEnabled());
}

// Supplies main() with a QApplication, since QtWidgets is in use. The .moc file is included
// because the class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestDatabaseListView)
#include "tst_databaselistview.moc"
