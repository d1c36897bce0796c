// The process list: the enabling rules and texts as a table, and the sheet driven for real over a
// controller whose fmsadmin and process listing are stand-ins.

#include "AppDelegate.h"
#include "ConfirmationAlert.h"
#include "NamedColors.h"
#include "ProcessListView.h"
#include "ProcessRow.h"
#include "ProcessRowState.h"
#include "ServerController.h"
#include "TestSupport.h"
#include "UiStandIns.h"
#include "UpdateConnection.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using Settings = QMap<QString, bool>;

// Upper limit in milliseconds for the polling waits that depend on a script having run. A QTRY
// wait ends as soon as its condition holds, so the limit costs time only when a test is about to
// fail.
int settle()
{
    return TestSupport::scaledTimeout(5000);
}

// Looks the process up by id and returns a copy. An unknown id ends the whole test program through
// qFatal, so a misspelt id in a data row cannot pass as a default-made process; that is also why
// nothing is returned after the loop.
ServerProcess process(const QString& id)
{
    for (const ServerProcess& candidate : managedProcesses()) {
        if (candidate.id == id)
            return candidate;
    }
    qFatal("no process %s", qPrintable(id));
}

// The sheet over a window, on stand-in tools whose process listing the test writes.
struct Sheet {
    // The member order matters, because members are destroyed in reverse: first the window with
    // the sheet inside it, then the delegate with its controller, and last the folders whose
    // scripts the controller runs.
    UiStandIns standIns;
    QTemporaryDir psDir;
    std::unique_ptr<AppDelegate> delegate;
    QWidget window;
    // Null until open() is called. The window is its Qt parent and deletes it, so the raw pointer
    // owns nothing.
    ProcessListView* view = nullptr;

    // Prepares tools, delegate and window but leaves the sheet closed, so that a test can first
    // choose a listing and a status and then see how the sheet starts out on them.
    Sheet()
    {
        // The listing prints ps-output, or fails while ps-fails exists.
        TestSupport::writeScript(
            psDir.path(), u"ps"_s,
            u"d=$(dirname \"$0\")\n[ -e \"$d/ps-fails\" ] && exit 1\necho COMMAND\ncat \"$d/ps-output\"\n"_s);
        // Creates an empty ps-output before anything can run the script, which would otherwise
        // have no file to print.
        setListing({});
        PlatformTools tools = standIns.platform();
        // The delegate takes its tools when it is constructed, so the path of the listing script
        // has to be set before that.
        tools.ps = QDir(psDir.path()).filePath(u"ps"_s);
        UpdateConnection connection = UpdateConnection::forThisRelease();
        // Points the update check at the local machine, so that a check started by the delegate
        // does not leave it.
        connection.versionURL = QUrl(u"https://127.0.0.1:9/software/vantorel/version.json"_s);
        delegate = std::make_unique<AppDelegate>(tools, connection);
        // The two processes with an auto-restart option answer differently, one ON and one OFF, so
        // a box that showed the other one's value would be noticed.
        standIns.tools().setReply(u"AUTORESTART_ADMINSERVER"_s, u"Auto restart: ON\n"_s);
        standIns.tools().setReply(u"AUTORESTART_FMSE"_s, u"Auto restart: OFF\n"_s);
        window.resize(520, 700);
        window.show();
    }

    ServerController& controller() const { return delegate->controller(); }
    StandInTools& tools() { return standIns.tools(); }

    // Replaces the whole listing: opening for writing truncates the file, and every name becomes
    // one line. {fmsased, httpd} makes the script print COMMAND, fmsased and httpd on three lines.
    // The file is flushed when `output` goes out of scope, so a refresh started after this call
    // reads the new names.
    void setListing(const QStringList& names, bool fails = false)
    {
        QFile output(QDir(psDir.path()).filePath(u"ps-output"_s));
        if (!output.open(QIODevice::WriteOnly))
            qFatal("cannot write the listing");
        for (const QString& name : names)
            output.write(name.toUtf8() + '\n');
        const QString failMarker = QDir(psDir.path()).filePath(u"ps-fails"_s);
        // Only the existence of the marker counts, so opening it for writing is enough and its
        // content stays empty. With the marker there the script exits with 1 before it prints
        // anything, whatever names were written above.
        if (fails)
            QFile(failMarker).open(QIODevice::WriteOnly);
        else
            QFile::remove(failMarker);
    }

    // Sets the status and waits for the process listing it starts.
    bool refreshAs(ServerStatus status)
    {
        // The status is compared directly after refreshStatus(), without a poll. What comes from
        // the process listing can arrive later, so the tests poll for that themselves.
        standIns.setProcesses(status);
        controller().refreshStatus();
        return controller().status() == status;
    }

    // Makes a new sheet from the controller's present state and shows it without blocking, so the
    // test goes on while the sheet is up. row() and the lookups built on it need this call first.
    void open()
    {
        view = new ProcessListView(controller(), &window);
        view->open();
    }

    ProcessRow* row(const QString& id) const { return view->row(id); }
    // The rows use the same object names for their buttons, so the search has to start from the
    // row and not from the sheet. The id must have a row, since the result of row() is used
    // unchecked.
    QToolButton* button(const QString& id, const QString& name) const
    {
        return row(id)->findChild<QToolButton*>(name);
    }
    // The order is start, stop, restart, which the expected lists share: {false, true, true} means
    // that only Start is disabled.
    QList<bool> buttonsEnabled(const QString& id) const
    {
        return {button(id, u"startButton"_s)->isEnabled(), button(id, u"stopButton"_s)->isEnabled(),
                button(id, u"restartButton"_s)->isEnabled()};
    }
    QString statusText(const QString& id) const
    {
        return row(id)->findChild<QLabel*>(u"statusText"_s)->text();
    }
    // Null for a process whose row has no such box; callers that go through all processes rely on
    // this to tell the rows apart.
    QCheckBox* autoRestart(const QString& id) const
    {
        return row(id)->findChild<QCheckBox*>(u"autoRestartBox"_s);
    }
    QLabel* messageLine() const { return view->findChild<QLabel*>(u"messageLine"_s); }
    // Filters the recorded fmsadmin calls by their first argument and keeps their order, so
    // value(0) of the result is the earliest call. Reading with value(0) also lets an empty
    // argument list pass as "no match" instead of asserting.
    QList<QStringList> callsOf(const QString& verb)
    {
        QList<QStringList> calls;
        for (const QStringList& call : tools().fmsadminCalls()) {
            if (call.value(0) == verb)
                calls.append(call);
        }
        return calls;
    }
};

const QList<bool> allOn{true, true, true};
const QList<bool> allOff{false, false, false};

} // namespace

class TestProcessListView : public QObject {
    Q_OBJECT

private:
    // A member rather than a local, so that the settings folder lasts as long as the test object
    // and serves all its tests.
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    void initTestCase() { useTestApplicationSettings(m_settingsDir); }
    // Qt Test calls init() before each test function and again before each data row, so no row
    // starts with settings that an earlier one changed.
    void init() { resetTestSettings(); }

    // Feeds the pure rule function, without a sheet or a script. The expected buttons are listed
    // as start, stop, restart.
    void decidesEachRow_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::optional<bool>>("running");
        QTest::addColumn<ServerStatus>("status");
        QTest::addColumn<bool>("fmsadmin");
        QTest::addColumn<std::optional<QString>>("busy");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<bool>>("buttons");
        QTest::addColumn<bool>("rowBusy");
        // Typed empty values, because a data row must stream exactly the type its column was
        // declared with. For the same reason the rows below spell out std::optional<bool>(true)
        // where a plain true would read more easily.
        const std::optional<bool> unknown;
        const std::optional<QString> idle;
        QTest::newRow("listable, before the first listing")
            << u"ADMINSERVER"_s << unknown << ServerStatus::running << true << idle << u"Unknown"_s << allOff
            << false;
        // Without a listing entry to go by, nothing rules out any of the three actions, so all are
        // offered. The row above has the same inputs for a listable process and offers none until
        // the first listing has come in.
        QTest::newRow("not listable") << u"FMSE"_s << unknown << ServerStatus::running << true << idle
                                      << u"Status unavailable"_s << allOn << false;
        QTest::newRow("running") << u"HTTPSERVER"_s << std::optional<bool>(true) << ServerStatus::running
                                 << true << idle << u"Running"_s << QList<bool>{false, true, true} << false;
        // The Database Server being stopped does not block this row: the process is known to be
        // stopped, so Start is offered, and only Start.
        QTest::newRow("stopped, Database Server stopped")
            << u"WPE"_s << std::optional<bool>(false) << ServerStatus::stopped << true << idle << u"Stopped"_s
            << QList<bool>{true, false, false} << false;
        // A command on FMSE disables the buttons of WPE, but WPE itself does not count as busy.
        // The next row has the same id on both sides, and there the row is busy too.
        QTest::newRow("another row busy")
            << u"WPE"_s << std::optional<bool>(false) << ServerStatus::running << true
            << std::optional<QString>(u"FMSE"_s) << u"Stopped"_s << allOff << false;
        QTest::newRow("this row busy")
            << u"XDBC"_s << unknown << ServerStatus::running << true << std::optional<QString>(u"XDBC"_s)
            << u"Status unavailable"_s << allOff << true;
        QTest::newRow("service offline") << u"FMSE"_s << unknown << ServerStatus::serviceOffline << true
                                         << idle << u"Status unavailable"_s << allOff << false;
        // The process is known to be stopped, which would normally offer Start; an unknown server
        // status overrides that and leaves all three off.
        QTest::newRow("status unknown") << u"ODATA"_s << std::optional<bool>(false) << ServerStatus::unknown
                                        << true << idle << u"Stopped"_s << allOff << false;
        QTest::newRow("fmsadmin missing") << u"FMDAPI"_s << unknown << ServerStatus::running << false << idle
                                          << u"Status unavailable"_s << allOff << false;
    }
    void decidesEachRow()
    {
        QFETCH(QString, id);
        QFETCH(std::optional<bool>, running);
        QFETCH(ServerStatus, status);
        QFETCH(bool, fmsadmin);
        QFETCH(std::optional<QString>, busy);
        QFETCH(QString, text);
        QFETCH(QList<bool>, buttons);
        QFETCH(bool, rowBusy);
        // The last member, the auto-restart settings, stays empty here because the checkbox has
        // its own table below.
        const ProcessRowState row = processRowState(process(id), running, {fmsadmin, status, busy, {}});
        QCOMPARE(row.statusText, text);
        QCOMPARE((QList<bool>{row.startEnabled, row.stopEnabled, row.restartEnabled}), buttons);
        QCOMPARE(row.busy, rowBusy);
        // Comparing the optional with true gives true only when it holds true, so "unknown" and
        // "stopped" both expect a row that is not running.
        QCOMPARE(row.running, running == true);
    }

    void decidesTheAutoRestartCheckbox_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<std::optional<QString>>("busy");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        const std::optional<QString> idle;
        // Without an entry in the settings the box is shown already, but unticked and disabled,
        // since ticking it would mean changing a value nobody has read.
        QTest::newRow("not read yet") << u"ADMINSERVER"_s << Settings{} << idle << true << false << false;
        QTest::newRow("read as on") << u"ADMINSERVER"_s << Settings{{u"ADMINSERVER"_s, true}} << idle << true
                                    << true << true;
        QTest::newRow("read as off") << u"FMSE"_s << Settings{{u"FMSE"_s, false}} << idle << true << false
                                     << true;
        // A command on another process disables the box and leaves its tick alone: the value read
        // earlier still shows.
        QTest::newRow("read, something in flight")
            << u"FMSE"_s << Settings{{u"FMSE"_s, true}} << std::optional<QString>(u"WPE"_s) << true << true
            << false;
        // The map holds an entry for WPE that says true, and the box must stay hidden all the
        // same. The process decides whether there is a box, not the presence of a value.
        QTest::newRow("no such option")
            << u"WPE"_s << Settings{{u"WPE"_s, true}} << idle << false << false << false;
    }
    void decidesTheAutoRestartCheckbox()
    {
        QFETCH(QString, id);
        QFETCH(Settings, settings);
        QFETCH(std::optional<QString>, busy);
        QFETCH(bool, shown);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        // The running state is left unknown, so the expected boxes hold without any process
        // listing.
        const ProcessRowState row =
            processRowState(process(id), std::nullopt, {true, ServerStatus::running, busy, settings});
        QCOMPARE(row.showsAutoRestart, shown);
        QCOMPARE(row.autoRestartChecked, checked);
        QCOMPARE(row.autoRestartEnabled, enabled);
    }

    // One row per verb that asks first. The Admin Server has a message of its own, while the Web
    // Server row expects a general one.
    void asksBeforeStopAndRestart_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("button");
        QTest::newRow("stop Admin Server")
            << u"ADMINSERVER"_s << u"STOP"_s << u"Stop Admin Server?"_s
            << u"The Admin Console, and fmsadmin commands that need it (such as the client list in this app), may be unavailable until the Admin Server is running again."_s
            << u"Stop"_s;
        QTest::newRow("restart Web Server")
            << u"HTTPSERVER"_s << u"RESTART"_s << u"Restart Web Server?"_s
            << u"Services that depend on it are unavailable until it is running again."_s << u"Restart"_s;
    }
    void asksBeforeStopAndRestart()
    {
        QFETCH(QString, id);
        QFETCH(QString, verb);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, button);
        const ProcessConfirmation texts = processConfirmation({process(id), verb});
        QCOMPARE(texts.title, title);
        QCOMPARE(texts.message, message);
        QCOMPARE(texts.button, button);

        // The same texts in the alert of the sheet, whose Cancel runs nothing.
        Sheet sheet;
        // Both processes are listed as running, because Stop and Restart are enabled only for a
        // listable process that runs; the same listing then serves either data row.
        sheet.setListing({u"fmsased"_s, u"httpd"_s});
        QVERIFY(sheet.refreshAs(ServerStatus::running));
        sheet.open();
        // Stop is disabled until the first listing is in, so its becoming enabled is the sign that
        // the row has its final state.
        QTRY_VERIFY_WITH_TIMEOUT(sheet.button(id, u"stopButton"_s)->isEnabled(), settle());
        sheet.tools().clearCalls();
        sheet.button(id, verb == u"STOP"_s ? u"stopButton"_s : u"restartButton"_s)->click();
        // A QPointer turns null if the alert is deleted after its button is clicked, where a plain
        // pointer would dangle.
        QPointer<ConfirmationAlert> alert = sheet.view->confirmationAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), title);
        QCOMPARE(alert->informativeText(), message);
        QCOMPARE(alert->destructiveButton()->text(), button);
        // An absent action falls back to an empty one, so the comparison fails instead of reading
        // an empty optional. In the first data row the expected identity is "STOP-ADMINSERVER".
        QCOMPARE(sheet.view->pendingAction().value_or(PendingProcessAction{}).identity(), verb + u'-' + id);
        alert->cancelButton()->click();
        QVERIFY(!sheet.view->pendingAction());
        // That nothing happens cannot be polled for, so a fixed pause gives a command started by
        // mistake the time to be recorded.
        QTest::qWait(100);
        QVERIFY(sheet.callsOf(verb).isEmpty());
    }

    // Goes from a listing that fails to one that succeeds within the same sheet. Processes that
    // the listing can show change their text and buttons on the way, while the others keep all
    // three buttons throughout.
    void enablesButtonsOnceTheStateIsKnown()
    {
        Sheet sheet;
        sheet.setListing({}, true); // no listing has succeeded yet
        QVERIFY(sheet.refreshAs(ServerStatus::stopped));
        sheet.open();
        QTest::qWait(200);
        // A failed listing has to leave no value at all. An empty list would count as a listing
        // without the names, and the sheet would then say "Stopped", as it does for the Web Server
        // further down.
        QVERIFY(!sheet.controller().runningProcessNames());
        QCOMPARE(sheet.statusText(u"ADMINSERVER"_s), u"Unknown"_s);
        QCOMPARE(sheet.buttonsEnabled(u"ADMINSERVER"_s), allOff);
        for (const QString& id : {u"FMSE"_s, u"XDBC"_s, u"FMDAPI"_s}) {
            QCOMPARE(sheet.statusText(id), u"Status unavailable"_s);
            QCOMPARE(sheet.buttonsEnabled(id), allOn);
        }

        // fmsased is now listed and httpd is not, so one refresh has to turn the Admin Server to
        // Running and the Web Server to Stopped.
        sheet.setListing({u"fmsased"_s, u"fmwipd"_s});
        sheet.controller().refreshStatus();
        // Only this line polls. The checks after it read the result of the same listing, so they
        // have to hold as soon as this text has changed.
        QTRY_COMPARE_WITH_TIMEOUT(sheet.statusText(u"ADMINSERVER"_s), u"Running"_s, settle());
        QCOMPARE(sheet.buttonsEnabled(u"ADMINSERVER"_s), (QList<bool>{false, true, true}));
        QCOMPARE(sheet.statusText(u"HTTPSERVER"_s), u"Stopped"_s);
        QCOMPARE(sheet.buttonsEnabled(u"HTTPSERVER"_s), (QList<bool>{true, false, false}));
        QCOMPARE(sheet.buttonsEnabled(u"FMSE"_s), allOn);
    }

    void readsAutoRestartEachTimeItIsShown()
    {
        Sheet sheet;
        QVERIFY(sheet.refreshAs(ServerStatus::running));
        // The reply is held back for a moment, so that the checks right after open() see the boxes
        // before any option has been read.
        sheet.tools().setReply(u"AUTORESTART_ADMINSERVER"_s, u"Auto restart: ON\n"_s, 0, 0.4);
        sheet.open();
        QCheckBox* admin = sheet.autoRestart(u"ADMINSERVER"_s);
        QCOMPARE(admin->text(), u"Auto-restart"_s);
        QCOMPARE(admin->toolTip(), u"Restart this process automatically if it stops unexpectedly"_s);
        // Each box says which process it restarts.
        QCOMPARE(accessibleNameOf(admin), u"Auto-restart Admin Server"_s);
        QCOMPARE(accessibleNameOf(sheet.autoRestart(u"FMSE"_s)), u"Auto-restart Script Engine"_s);
        // Until the options are read the boxes are unticked and cannot be changed.
        QVERIFY(!admin->isEnabled());
        QVERIFY(!admin->isChecked());
        // The checks on the FMSE box below do not poll, so its option has to be in by the time
        // this tick shows.
        QTRY_VERIFY_WITH_TIMEOUT(admin->isChecked(), settle());
        QVERIFY(admin->isEnabled());
        QVERIFY(!sheet.autoRestart(u"FMSE"_s)->isChecked());
        QVERIFY(sheet.autoRestart(u"FMSE"_s)->isEnabled());
        int boxes = 0;
        for (const ServerProcess& process : managedProcesses())
            boxes += sheet.autoRestart(process.id) ? 1 : 0;
        // Two rows have a box, and the next line expects one AUTORESTART call for each of them.
        QCOMPARE(boxes, 2);
        QCOMPARE(sheet.callsOf(u"AUTORESTART"_s).size(), 2);

        // The same sheet is hidden and opened again, not rebuilt, so `admin` stays valid. The
        // calls were not cleared in between: two reads from the first opening and two from this
        // one make four.
        sheet.view->hide();
        sheet.view->open();
        QTRY_COMPARE_WITH_TIMEOUT(sheet.callsOf(u"AUTORESTART"_s).size(), 4, settle());

        // Clearing the box asks for OFF; the box then shows what is read back.
        sheet.tools().setReply(u"AUTORESTART_ADMINSERVER"_s, u"Auto restart: OFF\n"_s);
        sheet.tools().clearCalls();
        admin->click();
        // The click marks the process as busy before it returns, so waiting for that to clear
        // waits for the command to end.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.controller().busyProcessID(), settle());
        QVERIFY(!admin->isChecked());
        // mid() limits the comparison to the leading arguments; whatever follows them in the call
        // is not checked.
        QCOMPARE(sheet.callsOf(u"AUTORESTART"_s).value(0).mid(0, 4),
                 (QStringList{u"AUTORESTART"_s, u"ADMINSERVER"_s, u"OFF"_s, u"-y"_s}));
        QCOMPARE(sheet.messageLine()->text(), u"Auto-restart for Admin Server: off."_s);
    }

    // The box can be changed by a click or through its accessibility interface, and both ways have
    // to send the command.
    void autoRestartFollowsEveryChangeButNoRefresh_data()
    {
        QTest::addColumn<bool>("accessibly");
        QTest::newRow("clicked") << false;
        QTest::newRow("accessibility toggle") << true;
    }
    void autoRestartFollowsEveryChangeButNoRefresh()
    {
        QFETCH(bool, accessibly);
        Sheet sheet;
        QVERIFY(sheet.refreshAs(ServerStatus::running));
        sheet.open();
        QCheckBox* fmse = sheet.autoRestart(u"FMSE"_s);
        QTRY_VERIFY_WITH_TIMEOUT(fmse->isEnabled(), settle());
        QVERIFY(!fmse->isChecked());

        sheet.tools().setReply(u"AUTORESTART_FMSE"_s, u"Auto restart: ON\n"_s);
        sheet.tools().clearCalls();
        if (accessibly)
            toggleAccessibly(fmse);
        else
            fmse->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.controller().busyProcessID(), settle());
        QCOMPARE(sheet.callsOf(u"AUTORESTART"_s).value(0).mid(0, 3),
                 (QStringList{u"AUTORESTART"_s, u"FMSE"_s, u"ON"_s}));
        QTRY_VERIFY_WITH_TIMEOUT(fmse->isChecked(), settle());

        // Options read back from the server set the boxes, and setting a box sends nothing.
        sheet.tools().setReply(u"AUTORESTART_FMSE"_s, u"Auto restart: OFF\n"_s);
        // Both boxes show ON at this point, so an OFF reply for each makes the refresh change
        // both. That is the case in which a box set by the program could be mistaken for one the
        // user ticked.
        sheet.tools().setReply(u"AUTORESTART_ADMINSERVER"_s, u"Auto restart: OFF\n"_s);
        sheet.tools().clearCalls();
        sheet.controller().refreshAutoRestartSettings();
        QTRY_VERIFY_WITH_TIMEOUT(!fmse->isChecked() && !sheet.autoRestart(u"ADMINSERVER"_s)->isChecked(),
                                 settle());
        QVERIFY(!sheet.controller().busyProcessID()); // a change would have begun at once
        const QList<QStringList> calls = sheet.callsOf(u"AUTORESTART"_s);
        QCOMPARE(calls.size(), 2);
        // A change and a read share their first two arguments and differ in the third:
        // "AUTORESTART FMSE ON" sets the option, "AUTORESTART FMSE -y" reads it.
        for (const QStringList& call : calls)
            QCOMPARE(call.value(2), u"-y"_s); // reads only: no ON or OFF
    }

    void runsStartAtOnceAndTheConfirmedCommandOnce()
    {
        Sheet sheet;
        sheet.setListing({u"httpd"_s});
        QVERIFY(sheet.refreshAs(ServerStatus::running));
        sheet.open();
        // Waits for the first listing, so that the texts and buttons checked below do not change
        // under the test when it arrives.
        QTRY_VERIFY_WITH_TIMEOUT(sheet.controller().runningProcessNames(), settle());
        // With nothing to report the line holds a single space, not an empty string.
        QCOMPARE(sheet.messageLine()->text(), u" "_s);
        sheet.tools().clearCalls();

        // The delayed reply keeps the command running while the checks below look at the sheet
        // without polling.
        sheet.tools().setReply(u"START_FMSE"_s, u"started\n"_s, 0, 0.5);
        sheet.button(u"FMSE"_s, u"startButton"_s)->click();
        // In flight: the row shows progress, nothing in any row can be clicked.
        QVERIFY(sheet.row(u"FMSE"_s)->findChild<QWidget*>(u"progressBox"_s)->isVisible());
        QVERIFY(!sheet.row(u"FMSE"_s)->findChild<QWidget*>(u"startButton"_s)->isVisible());
        QVERIFY(!sheet.row(u"HTTPSERVER"_s)->findChild<QWidget*>(u"progressBox"_s)->isVisible());
        for (const ServerProcess& process : managedProcesses()) {
            // FMSE is left out because its buttons give way to the progress display, which was
            // checked above through their visibility.
            if (process.id != u"FMSE"_s)
                QCOMPARE(sheet.buttonsEnabled(process.id), allOff);
        }
        QVERIFY(!sheet.autoRestart(u"ADMINSERVER"_s)->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(sheet.messageLine()->text(), u"Start Script Engine: done."_s, settle());
        QCOMPARE(sheet.callsOf(u"START"_s).value(0).mid(0, 3), (QStringList{u"START"_s, u"FMSE"_s, u"-y"_s}));

        // Restart goes through the alert where Start ran straight away. The button can be clicked
        // because httpd is listed and the Start has finished.
        sheet.button(u"HTTPSERVER"_s, u"restartButton"_s)->click();
        QPointer<ConfirmationAlert> alert = sheet.view->confirmationAlert();
        QVERIFY(alert);
        alert->destructiveButton()->click();
        QVERIFY(!sheet.view->pendingAction());
        // This test sets no reply for the restart, so only the beginning of the message is checked
        // and its outcome is left open.
        QTRY_VERIFY_WITH_TIMEOUT(sheet.messageLine()->text().startsWith(u"Restart Web Server"_s), settle());
        QCOMPARE(sheet.callsOf(u"RESTART"_s).size(), 1);
        QCOMPARE(sheet.callsOf(u"RESTART"_s).first().value(1), u"HTTPSERVER"_s);
    }

    void showsAFailureInRed()
    {
        Sheet sheet;
        sheet.setListing({u"fmsased"_s});
        QVERIFY(sheet.refreshAs(ServerStatus::running));
        sheet.open();
        QTRY_VERIFY_WITH_TIMEOUT(sheet.button(u"ADMINSERVER"_s, u"stopButton"_s)->isEnabled(), settle());
        // Exit code 1 makes this a failure. The output has blank lines around its text, and the
        // message must carry the text alone: "Stop Admin Server failed: " followed by the error.
        sheet.tools().setReply(u"STOP_ADMINSERVER"_s, u"\n\nError: 10502 (Host unreachable)\n"_s, 1);
        sheet.button(u"ADMINSERVER"_s, u"stopButton"_s)->click();
        sheet.view->confirmationAlert()->destructiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(sheet.messageLine()->text(),
                                  u"Stop Admin Server failed: Error: 10502 (Host unreachable)"_s, settle());
        // The named colour is looked up with the sheet's own palette, so the comparison holds for
        // a light and for a dark one.
        QCOMPARE(sheet.messageLine()->palette().color(QPalette::WindowText),
                 namedColor(NamedColor::red, sheet.view->palette()));
    }

    void offersNothingWhileTheServiceIsOffline_data()
    {
        QTest::addColumn<ServerStatus>("status");
        QTest::addColumn<bool>("fmsadmin");
        // Two separate reasons to offer nothing: a service that is offline although fmsadmin
        // exists, and a missing fmsadmin although the status is running.
        QTest::newRow("service offline") << ServerStatus::serviceOffline << true;
        QTest::newRow("fmsadmin missing") << ServerStatus::running << false;
    }
    void offersNothingWhileTheServiceIsOffline()
    {
        QFETCH(ServerStatus, status);
        QFETCH(bool, fmsadmin);
        Sheet sheet;
        sheet.setListing({u"fmsased"_s, u"httpd"_s});
        QVERIFY(sheet.refreshAs(status));
        // The path changes only after refreshAs(), so the status is already "running" and the
        // missing tool is the one thing that can disable the buttons.
        if (!fmsadmin)
            sheet.controller().setFmsadminPath(u"/nonexistent/fmsadmin"_s);
        sheet.open();
        // Before the first listing, listable processes have their buttons off anyway. Waiting for
        // it makes sure that the buttons are off because of the service or the tool.
        QTRY_VERIFY_WITH_TIMEOUT(sheet.controller().runningProcessNames(), settle());
        for (const ServerProcess& process : managedProcesses()) {
            QCOMPARE(sheet.buttonsEnabled(process.id), allOff);
            if (QCheckBox* box = sheet.autoRestart(process.id))
                QVERIFY(!box->isEnabled());
        }
        auto* refresh = sheet.view->findChild<QToolButton*>(u"refreshButton"_s);
        // Refresh has to stay usable here, because it is how the sheet finds out that the service
        // has come back.
        QVERIFY(refresh->isEnabled());
        QCOMPARE(refresh->toolTip(), u"Refresh now"_s);
        const QDateTime before = sheet.controller().lastChecked();
        // The check below asks for a strictly later time, so the clock must have moved on; two
        // refreshes within one millisecond would compare as equal.
        QTest::qWait(20);
        refresh->click();
        QVERIFY(sheet.controller().lastChecked() > before);

        // Return presses Done.
        QVERIFY(QTest::qWaitForWindowExposed(sheet.view));
        QTest::keyClick(sheet.view, Qt::Key_Return);
        QTRY_VERIFY(!sheet.view->isVisible());
        QCOMPARE(sheet.view->result(), int(QDialog::Accepted));
    }
};

// The test class with its Q_OBJECT is defined in this source file and not in a header, so the moc
// output has to be included after it.
QTEST_MAIN(TestProcessListView)
#include "tst_processlistview.moc"
