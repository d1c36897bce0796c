// The main window's content driven for real: a controller on stand-in tools, the widgets on the
// offscreen platform.

#include "AppDelegate.h"
#include "Appearance.h"
#include "BusySpinner.h"
#include "CompactLog.h"
#include "ContentView.h"
#include "IconDrawing.h"
#include "LogCard.h"
#include "LogView.h"
#include "NamedColors.h"
#include "ServerController.h"
#include "ServerName.h"
#include "SheetHost.h"
#include "StatusDot.h"
#include "SymbolWidgets.h"
#include "TestSupport.h"
#include "UiStandIns.h"
#include "UpdateChecker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSysInfo>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using Enabled = QList<bool>; // Start, Stop, Restart, service Start, service Stop

// The order here is a contract: the Enabled rows of enablingFollowsTheStatus and the lists in
// commandButtonsSayWhatTheyCommand are matched to it by position. Reordering it without them
// compares one button with another's expectation.
const QList<ServerCommand> allCommands{ServerCommand::start, ServerCommand::stop, ServerCommand::restart,
                                       ServerCommand::startService, ServerCommand::stopService};

// One window on its own stand-in tools.
struct Window {
    UiStandIns standIns;
    std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
    ServerController& controller = delegate->controller();
    ContentView view{delegate->controller(), delegate->updateChecker(), delegate->shell()};

    // One flag per command, in the order of allCommands, so that a whole row can be compared at
    // once. For example, a running server gives {false, true, true, false, true}.
    Enabled enabled() const
    {
        Enabled result;
        for (const ServerCommand command : allCommands)
            result << view.commandButton(command)->isEnabled();
        return result;
    }

    // The answers of pgrep must be set before the check that reads them. Callers compare the
    // status and the widgets right after this returns, so they rely on refreshStatus() publishing
    // its result before it returns. Client and database figures come later and have to be waited
    // for.
    void refreshAs(ServerStatus status)
    {
        standIns.setProcesses(status);
        controller.refreshStatus();
    }

    // Gives null when no label has that object name. The helpers below dereference what they find,
    // so renaming a widget in the view crashes the test here instead of failing a comparison.
    QLabel* label(const QString& name) const { return view.findChild<QLabel*>(name); }
    QString text(const QString& name) const { return label(name)->text(); }
    // Asks only for the widget's own hidden flag, which works although many tests never show the
    // window. A widget inside a hidden parent still counts as shown; visible() is the one that
    // takes the parents into account.
    bool shown(const QString& name) const { return !view.findChild<QWidget*>(name)->isHidden(); }
    // isVisibleTo() tells whether the widget would appear if the view were shown, so parents
    // hidden between the two count and the unshown view does not. The forms of the statistics row
    // need this.
    bool visible(const QString& name) const { return view.findChild<QWidget*>(name)->isVisibleTo(&view); }
};

// The longest time to wait for a command or a listing, in milliseconds before scaling. The QTRY
// macros return as soon as their condition holds, so a larger value costs time only when a test
// fails.
int settle()
{
    return TestSupport::scaledTimeout(5000);
}

} // namespace

// Tests here build their own Window or LogView, so controller and widget state does not pass from
// one to the next. What they do share is the process: settings, application version, appearance
// and the count of SVG drawings. Qt Test runs the slots in the order of declaration and feeds each
// function from the _data slot of the same name.
class TestContentView : public QObject {
    Q_OBJECT

private:
    // Deleted with the test object, so the settings folder outlasts all the test functions that
    // write to it.
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    void initTestCase() { useTestApplicationSettings(m_settingsDir); }
    // Runs before each test function and each data row. Version and appearance are set again
    // because headerAndIconButtons empties the one and logStaysDarkOnLightInTheDarkAppearance
    // changes the other, and a failing check returns before a test could restore them.
    void init()
    {
        resetTestSettings();
        QApplication::setApplicationVersion(u"1.3.0"_s);
        Appearance::apply(AppAppearance::light);
    }

    // The window's first frame reads the symbols and the icon the build drew, and draws none from
    // an SVG (first of these tests, before any other has drawn a symbol of this process).
    void theFirstFrameDrawsNoSvg()
    {
        // Read before the window is built, so that a symbol drawn in a constructor counts as well
        // as one drawn while painting.
        const int before = IconDrawing::drawnFromSvg();
        Window window;
        // As large as its content, as the main window keeps it.
        window.view.setFixedSize(window.view.sizeHint());
        window.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.view));
        // The count below is meant for a scale of 1. A platform that scales differently fails
        // here, where the cause is plain, and not at the count.
        QCOMPARE(window.view.devicePixelRatioF(), 1.0);
        QCOMPARE(IconDrawing::drawnFromSvg(), before);
    }

    // The first three flags need fmsadmin, the last two follow the status alone. So "running" goes
    // from {false, true, true, false, true} to {false, false, false, false, true} when fmsadmin is
    // missing: Stop and Restart drop out and service Stop stays.
    void enablingFollowsTheStatus_data()
    {
        QTest::addColumn<ServerStatus>("status");
        QTest::addColumn<bool>("fmsadminPresent");
        QTest::addColumn<Enabled>("enabled");
        QTest::newRow("running") << ServerStatus::running << true << Enabled{false, true, true, false, true};
        QTest::newRow("stopped") << ServerStatus::stopped << true << Enabled{true, false, false, false, true};
        QTest::newRow("service offline")
            << ServerStatus::serviceOffline << true << Enabled{false, false, false, true, false};
        QTest::newRow("unknown, fmsadmin made executable later")
            << ServerStatus::unknown << true << Enabled{true, true, false, true, false};
        QTest::newRow("running, fmsadmin missing")
            << ServerStatus::running << false << Enabled{false, false, false, false, true};
        QTest::newRow("stopped, fmsadmin missing")
            << ServerStatus::stopped << false << Enabled{false, false, false, false, true};
        QTest::newRow("unknown, fmsadmin missing")
            << ServerStatus::unknown << false << Enabled{false, false, false, true, false};
    }
    void enablingFollowsTheStatus()
    {
        QFETCH(ServerStatus, status);
        QFETCH(bool, fmsadminPresent);
        QFETCH(Enabled, enabled);
        Window window;
        // Before the first check nothing can be clicked, whatever the processes are.
        window.standIns.setProcesses(status);
        // pgrep already has its answers, but refreshStatus() has not been called, so this row
        // shows that the buttons wait for a finished check.
        QCOMPARE(window.enabled(), (Enabled{false, false, false, false, false}));

        if (!fmsadminPresent)
            window.controller.setFmsadminPath(window.standIns.tools().dir() + u"/missing/fmsadmin"_s);
        // The unknown status comes from a check that finds no executable fmsadmin. To get it
        // together with a present tool, the path first names a file that does not exist, the check
        // runs, and only then is the file written.
        const bool makeExecutableLater = status == ServerStatus::unknown && fmsadminPresent;
        if (makeExecutableLater)
            window.controller.setFmsadminPath(window.standIns.tools().dir() + u"/later/fmsadmin"_s);
        window.controller.refreshStatus();
        QCOMPARE(window.controller.status(), status);
        if (makeExecutableLater) {
            // The file test is made afresh on each render: a tool that appears counts at once.
            QDir(window.standIns.tools().dir()).mkpath(u"later"_s);
            TestSupport::writeScript(window.standIns.tools().dir() + u"/later"_s, u"fmsadmin"_s, {});
            // No second status check is made, so the status stays unknown while the file test now
            // succeeds. That yields {true, true, false, true, false} where the row without the
            // tool has only service Start.
            window.controller.setAutoRefreshClients(true); // any published change renders
        }
        QCOMPARE(window.enabled(), enabled);
    }

    void busyDisablesEverything()
    {
        Window window;
        // The last argument holds the reply back, so the command is still running while the busy
        // state below is examined. With an immediate reply those checks would race with its end.
        window.standIns.tools().setReply(u"START_SERVER"_s, u"started"_s, 0, 1.0);
        window.refreshAs(ServerStatus::stopped);
        auto* spinner = window.view.findChild<BusySpinner*>(u"busySpinner"_s);
        // Taken while idle and compared while active, because a spinner that took up room only
        // when turning would shift its neighbours.
        const QSize spinnerSize = spinner->size();
        QVERIFY(!spinner->isActive());
        QCOMPARE(accessibleNameOf(spinner), QString()); // idle: nothing for a screen reader to say

        // click() does nothing on a disabled button, so the stopped status set above is what lets
        // this start a command at all.
        window.view.commandButton(ServerCommand::start)->click();
        QVERIFY(window.controller.isBusy());
        QVERIFY(window.view.confirmationAlert() == nullptr); // Start runs at once
        QCOMPARE(window.enabled(), (Enabled{false, false, false, false, false}));
        ActionButton* start = window.view.commandButton(ServerCommand::start);
        QCOMPARE(start->currentIconColor(), secondaryColor(start->palette()));
        QVERIFY(spinner->isActive());
        QCOMPARE(accessibleNameOf(spinner), u"Working"_s);
        QCOMPARE(spinner->size(), spinnerSize); // the header row does not move

        QTRY_VERIFY_WITH_TIMEOUT(!window.controller.isBusy(), settle());
        // The exact count works because no user name is set and the server is stopped: no client
        // or database listing adds a call of its own.
        QCOMPARE(window.standIns.tools().fmsadminCalls().size(), 1);
        QCOMPARE(window.enabled(), (Enabled{true, false, false, false, true}));
        QCOMPARE(start->currentIconColor(), namedColor(NamedColor::green, start->palette()));
        QVERIFY(!spinner->isActive());
        QCOMPARE(accessibleNameOf(spinner), QString());
    }

    // Start and Stop each appear twice as visible text, once for the database server and once for
    // the service. Only the accessible name tells a screen reader user which one has the focus.
    void commandButtonsSayWhatTheyCommand()
    {
        Window window;
        const QStringList texts{u"Start"_s, u"Stop"_s, u"Restart"_s, u"Start"_s, u"Stop"_s};
        const QStringList names{u"Start Database Server"_s, u"Stop Database Server"_s,
                                u"Restart Database Server"_s, u"Start service"_s, u"Stop service"_s};
        for (qsizetype i = 0; i < allCommands.size(); ++i) {
            ActionButton* button = window.view.commandButton(allCommands.at(i));
            QCOMPARE(button->text(), texts.at(i));
            QCOMPARE(accessibleNameOf(button), names.at(i));
        }
    }

    // In each row one of the two call lists is empty, which says that the command must go through
    // the other tool. The fmsadmin call is compared whole; of the elevated call only one word is
    // looked for.
    void confirmationAlerts_data()
    {
        QTest::addColumn<ServerCommand>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("destructive");
        QTest::addColumn<QStringList>("fmsadminCall");
        QTest::addColumn<QStringList>("elevatedCall");
        QTest::newRow("stop") << ServerCommand::stop << u"Stop FileMaker Server?"_s
                              << u"All connected clients will be disconnected."_s << u"Stop"_s
                              << QStringList{u"STOP"_s, u"SERVER"_s, u"-y"_s} << QStringList{};
        QTest::newRow("restart")
            << ServerCommand::restart << u"Restart FileMaker Server?"_s
            << u"The Database Server will stop and then start again, disconnecting all clients."_s
            << u"Restart"_s << QStringList{u"RESTART"_s, u"SERVER"_s, u"-y"_s} << QStringList{};
        QTest::newRow("stop service")
            << ServerCommand::stopService << u"Stop the FileMaker Server service?"_s
            << u"This stops the entire FileMaker Server background service, not just the Database Server. "
               u"Admin authentication will be required."_s
            << u"Stop Service"_s << QStringList{} << QStringList{u"stop"_s};
    }
    void confirmationAlerts()
    {
        QFETCH(ServerCommand, command);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, destructive);
        QFETCH(QStringList, fmsadminCall);
        QFETCH(QStringList, elevatedCall);
        Window window;
        window.view.show();
        // Running is the status in which Stop, Restart and service Stop are all enabled. In
        // another one a click could be ignored, and there would be no alert to examine.
        window.refreshAs(ServerStatus::running);
        const QString logBefore = window.controller.log();

        // Cancel: the alert goes and nothing runs.
        window.view.commandButton(command)->click();
        // The click has returned although the alert is still open, so the alert must not block in
        // an event loop of its own; the test could not reach this line if it did.
        QMessageBox* alert = window.view.confirmationAlert();
        QVERIFY(alert);
        QVERIFY(alert->isVisible());
        // The pending action and the alert live and end together: both are there while the
        // question is open and both are gone after either answer. The checks after each click hold
        // them to that.
        QVERIFY(window.view.confirmAction().has_value());
        QCOMPARE(alert->text(), title);
        QCOMPARE(alert->informativeText(), message);
        auto* destructiveButton = alert->findChild<QPushButton*>(u"destructiveButton"_s);
        QCOMPARE(destructiveButton->text(), destructive);
        QCOMPARE(alert->buttonRole(destructiveButton), QMessageBox::DestructiveRole);
        alert->button(QMessageBox::Cancel)->click();
        QVERIFY(!window.view.confirmationAlert());
        QVERIFY(!window.view.confirmAction().has_value());
        QVERIFY(!window.controller.isBusy());
        QCOMPARE(window.controller.log(), logBefore);

        // Confirm: exactly one command runs.
        window.view.commandButton(command)->click();
        // The alert is fetched again because the cancelled one is gone; the earlier pointer must
        // not be used here.
        window.view.confirmationAlert()->findChild<QPushButton*>(u"destructiveButton"_s)->click();
        QVERIFY(!window.view.confirmationAlert());
        QVERIFY(!window.view.confirmAction().has_value());
        QVERIFY(window.controller.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!window.controller.isBusy(), settle());
        const QList<QStringList> fmsadmin = window.standIns.tools().fmsadminCalls();
        const QList<QStringList> elevated = window.standIns.tools().elevatedCalls();
        // The sum covers both tools and both rounds, so a command run by the cancelled alert, or
        // one sent to the wrong tool, shows up as 2 or in the wrong list. No user name is set, so
        // listings do not add to it.
        QCOMPARE(fmsadmin.size() + elevated.size(), 1);
        if (!fmsadminCall.isEmpty())
            QCOMPARE(fmsadmin.value(0), fmsadminCall);
        if (!elevatedCall.isEmpty())
            QVERIFY2(elevated.value(0).contains(elevatedCall.constFirst()),
                     qPrintable(elevated.value(0).join(u' ')));
    }

    // With the service offline, service Start is the only enabled button. Starting disconnects
    // nobody, so unlike service Stop it goes to the elevated runner without a question.
    void serviceStartRunsAtOnce()
    {
        Window window;
        window.refreshAs(ServerStatus::serviceOffline);
        window.view.commandButton(ServerCommand::startService)->click();
        QVERIFY(!window.view.confirmationAlert());
        QVERIFY(window.controller.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!window.controller.isBusy(), settle());
        QCOMPARE(window.standIns.tools().elevatedCalls().size(), 1);
        QVERIFY(window.standIns.tools().elevatedCalls().constFirst().contains(u"start"_s));
    }

    void statusSection_data()
    {
        QTest::addColumn<ServerStatus>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<NamedColor>("color");
        QTest::newRow("running") << ServerStatus::running << u"Running"_s << NamedColor::green;
        QTest::newRow("stopped") << ServerStatus::stopped << u"Stopped"_s << NamedColor::red;
        QTest::newRow("service offline")
            << ServerStatus::serviceOffline << u"Service Offline"_s << NamedColor::orange;
    }
    void statusSection()
    {
        QFETCH(ServerStatus, status);
        QFETCH(QString, label);
        QFETCH(NamedColor, color);
        Window window;
        auto* dot = window.view.findChild<StatusDot*>();
        // Before the first check: gray "Unknown" and no time.
        QCOMPARE(window.text(u"statusLabel"_s), u"Unknown"_s);
        QCOMPARE(dot->color(), NamedColor::gray);
        QVERIFY(!window.shown(u"checkedLabel"_s));

        window.refreshAs(status);
        QCOMPARE(window.text(u"statusLabel"_s), label);
        QCOMPARE(dot->color(), color);
        QVERIFY(window.shown(u"checkedLabel"_s));
        QVERIFY(window.text(u"checkedLabel"_s).startsWith(u"Checked "_s));
        QCOMPARE(window.text(u"serverName"_s), QSysInfo::machineHostName());

        // The refresh button checks again.
        const QDateTime first = window.controller.lastChecked();
        // Lets the clock move on, because the comparison below is strict: two checks within the
        // same millisecond would have equal times.
        QTest::qWait(20);
        window.view.findChild<QToolButton*>(u"refreshButton"_s)->click();
        QVERIFY(window.controller.lastChecked() > first);
    }

    void statisticsRowForms()
    {
        Window window;
        // Both listings answer late on purpose, so that "Checking…" can be read before the counts
        // replace it. The two lines of the file listing then become "2 hosted databases".
        window.standIns.tools().setReply(
            u"LIST_CLIENTS"_s, QString::fromUtf8(TestSupport::testData(u"clients/list-clients-one.txt"_s)), 0,
            0.5);
        window.standIns.tools().setReply(u"LIST_FILES"_s, u"Sales.fmp12\nInventory.fmp12\n"_s, 0, 0.5);
        const QString notRunning = u"Clients and databases are shown while the server is running"_s;
        const QString noCredentials = u"Set admin credentials in Settings to see clients and databases"_s;

        // A user name is set while the server is stopped, so the hint can only come from the
        // status. The next block turns this round: server running, no user name, and the hint asks
        // for credentials.
        window.controller.setUsername(u"admin"_s);
        window.refreshAs(ServerStatus::stopped);
        QCOMPARE(window.text(u"statsHint"_s), notRunning);
        QVERIFY(!window.visible(u"clientsFigure"_s));
        QVERIFY(!window.visible(u"clientListButton"_s));

        window.controller.setUsername(QString());
        window.refreshAs(ServerStatus::running);
        QCOMPARE(window.text(u"statsHint"_s), noCredentials);
        QVERIFY(!window.visible(u"clientsFigure"_s));

        // Figures: "Checking…" until the counts arrive, then the counts.
        window.controller.setUsername(u"admin"_s);
        window.controller.refreshStatus();
        QVERIFY(!window.visible(u"statsHint"_s));
        QVERIFY(window.visible(u"clientsFigure"_s));
        QCOMPARE(window.text(u"clientsFigure"_s), u"Checking…"_s);
        QCOMPARE(window.text(u"databasesFigure"_s), u"Checking…"_s);
        QTRY_COMPARE_WITH_TIMEOUT(window.text(u"clientsFigure"_s), u"1 connected client"_s, settle());
        QTRY_COMPARE_WITH_TIMEOUT(window.text(u"databasesFigure"_s), u"2 hosted databases"_s, settle());

        // The client-list button is part of the figures form only, and opens the client list.
        auto* listButton = window.view.findChild<QToolButton*>(u"clientListButton"_s);
        QVERIFY(listButton->isVisibleTo(&window.view));
        listButton->click();
        QVERIFY(window.view.showClientList());
        // The flag is set as soon as the button is clicked, while the sheet itself is waited for.
        // Closing the sheet with reject() must clear the flag again, or the view would still count
        // the list as open.
        QTRY_VERIFY(window.view.sheets().currentSheet());
        QCOMPARE(window.view.sheets().currentSheet()->objectName(), u"clientListSheet"_s);
        window.view.sheets().currentSheet()->reject();
        QVERIFY(!window.view.showClientList());
        // So does the database-list button, beside the database figure.
        auto* databasesButton = window.view.findChild<QToolButton*>(u"databaseListButton"_s);
        QCOMPARE(databasesButton->accessibleName(), u"Hosted databases"_s);
        // Each list has a symbol of its own, so the two buttons are told apart at a glance.
        QVERIFY(databasesButton->icon().pixmap(16).toImage() != listButton->icon().pixmap(16).toImage());
        databasesButton->click();
        // Returns an empty name while no sheet is open, so that QTRY_COMPARE can keep polling
        // without dereferencing null.
        const auto sheetName = [&window] {
            const QDialog* sheet = window.view.sheets().currentSheet();
            return sheet ? sheet->objectName() : QString();
        };
        QTRY_COMPARE(sheetName(), u"databaseListSheet"_s);
        window.view.sheets().currentSheet()->reject();
        QVERIFY(!window.view.showDatabaseList());

        // Any other status shows the hint again, whatever the user name.
        window.refreshAs(ServerStatus::serviceOffline);
        QCOMPARE(window.text(u"statsHint"_s), notRunning);
        QVERIFY(!listButton->isVisibleTo(&window.view));
    }

    void logCardFollowsTheOutcome_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<LogStatus>("logStatus");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("background");
        QTest::newRow("success") << 0 << LogStatus::success << u"Succeeded"_s
                                 << QColor::fromRgbF(0.9f, 0.98f, 0.9f);
        QTest::newRow("failure") << 3 << LogStatus::error << u"Failed"_s
                                 << QColor::fromRgbF(1.0f, 0.92f, 0.92f);
    }
    void logCardFollowsTheOutcome()
    {
        QFETCH(int, exitCode);
        QFETCH(LogStatus, logStatus);
        QFETCH(QString, icon);
        QFETCH(QColor, background);
        Window window;
        auto* card = window.view.findChild<LogCard*>();
        // Neutral: no icon, white background.
        QCOMPARE(window.controller.logStatus(), LogStatus::neutral);
        QVERIFY(card->statusIcon()->isHidden());
        QCOMPARE(card->view()->backgroundColor(), QColor(Qt::white));
        QCOMPARE(card->view()->text(), u"Ready."_s);

        // The output holds an empty line and one of three spaces, and neither reaches the log.
        // With exit code 3 the card shows the command line, A, B and "(exit code 3)", each on a
        // line of its own.
        window.standIns.tools().setReply(u"START_SERVER"_s, u"A\n\n   \nB"_s, exitCode);
        window.refreshAs(ServerStatus::stopped);
        window.view.commandButton(ServerCommand::start)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window.controller.isBusy(), settle());
        QCOMPARE(window.controller.logStatus(), logStatus);
        QCOMPARE(card->view()->text(),
                 u"$ fmsadmin START SERVER -y\nA\nB\n(exit code "_s + QString::number(exitCode) + u')');
        QVERIFY(!card->statusIcon()->isHidden());
        QCOMPARE(card->statusIcon()->accessibleName(), icon);
        QCOMPARE(card->view()->backgroundColor(), background);
    }

    void logStaysDarkOnLightInTheDarkAppearance()
    {
        Window window;
        window.view.show();
        Appearance::apply(AppAppearance::dark);
        // Waited for, since the new palette may reach the widgets only when events are processed.
        QTRY_VERIFY(isDarkPalette(window.view.palette()));
        auto* card = window.view.findChild<LogCard*>();
        QCOMPARE(card->view()->backgroundColor(), QColor(Qt::white));
        const QPalette text = card->view()->editor()->palette();
        QCOMPARE(text.color(QPalette::Text), QColor(Qt::black));
        // What is drawn: the middle of the empty log area is white.
        const QImage image = card->view()->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 8).rgb(), QColor(Qt::white).rgb());
        // The status colours switch to their dark variants with the palette.
        auto* dot = window.view.findChild<StatusDot*>();
        QCOMPARE(namedColor(dot->color(), dot->palette()),
                 namedColor(dot->color(), Appearance::darkPalette()));
        // Keeps the comparison above from passing for nothing: if the dark and light variants were
        // equal, matching the dark one would prove no switch.
        QVERIFY(namedColor(dot->color(), dot->palette()) !=
                namedColor(dot->color(), Appearance::lightPalette()));
        Appearance::apply(AppAppearance::light);
        QTRY_VERIFY(!isDarkPalette(window.view.palette()));
    }

    // Uses a LogView alone, so that no controller changes the text in between. Forty lines do not
    // fit into a height of 58, which gives the scroll bar a range to keep a position in.
    void logKeepsItsScrollPosition()
    {
        LogView log;
        log.resize(400, 58);
        log.show();
        QString text;
        for (int i = 1; i <= 40; ++i)
            text += u"line "_s + QString::number(i) + u"\n"_s;
        log.setText(text);
        QScrollBar* bar = log.editor()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 3);
        // A QPlainTextEdit scrolls vertically by lines, so 3 means that three lines are above the
        // view. Setting a plain text anew would normally go back to 0.
        bar->setValue(3);
        // The same text again, then a longer one: the reader stays where they were.
        log.setText(text);
        QCOMPARE(bar->value(), 3);
        log.setText(text + u"more\n"_s);
        QCOMPARE(bar->value(), 3);
        QCOMPARE(log.text(), text + u"more\n"_s);
    }

    // Each repeated line is 50 characters with its line break, so a million of them make
    // 50,000,000, as many as the single long line. One row strains the layout of one paragraph,
    // the other the number of paragraphs. Both are far beyond 16 MiB (16,777,216 bytes), so "last
    // line" is cut off and the shown text ends with the exit code.
    void hugeOutputNeverFreezesTheWindow_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("firstShown");
        QTest::addColumn<QString>("lastShown");
        const QString longLine(50'000'000, u'x');
        QTest::newRow("one 50 MB line") << longLine << u"$ fmsadmin START SERVER -y"_s << u"(exit code 0)"_s;
        const QString lines =
            u"first line\n"_s +
            QString(u"a line of output, fifty characters long, and more\n"_s).repeated(1'000'000) +
            u"last line"_s;
        QTest::newRow("50 MB in lines") << lines << u"$ fmsadmin START SERVER -y"_s << u"(exit code 0)"_s;
    }
    void hugeOutputNeverFreezesTheWindow()
    {
        QFETCH(QString, output);
        QFETCH(QString, firstShown);
        QFETCH(QString, lastShown);
        Window window;
        window.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.view));
        auto* card = window.view.findChild<LogCard*>();
        window.standIns.tools().setReply(u"START_SERVER"_s, output, 0);
        window.refreshAs(ServerStatus::stopped);

        // Running the tool and reading its output take their time too, which the limit allows for.
        QElapsedTimer shown;
        shown.start();
        window.view.commandButton(ServerCommand::start)->click();
        // The wait is three times the limit checked next, so a run that is merely too slow fails
        // with its measured time and not with a bare timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!window.controller.isBusy(), TestSupport::scaledTimeout(60'000));
        QVERIFY2(shown.elapsed() < TestSupport::scaledTimeout(20'000),
                 qPrintable(QString::number(shown.elapsed())));
        // The log keeps what the runner keeps: the first 16 MiB, and a note that the rest was cut.
        QVERIFY(window.controller.log().contains(u"output cut after 16 MiB"_s));
        const QString text = card->view()->text();
        // The controller keeps megabytes while the view gets an excerpt of bounded length. The
        // excerpt must keep both ends, because the command line stands first and the exit code
        // last.
        QVERIFY2(text.size() < 3 * logExcerptLength, qPrintable(QString::number(text.size())));
        QVERIFY(text.startsWith(firstShown));
        QVERIFY(text.endsWith(lastShown));

        // Other published properties change all the time; the log is not read again for them.
        QElapsedTimer changes;
        changes.start();
        for (int i = 0; i < 20; ++i) {
            // The value alternates, false for even and true for odd i, so that successive calls
            // differ and publish a change. processEvents() lets any deferred rendering happen
            // inside the measured time. The limit of 2,000 ms for 20 rounds leaves 100 ms for each
            // before scaling.
            window.controller.setAutoRefreshClients(i % 2 == 1);
            QCoreApplication::processEvents();
        }
        QVERIFY2(changes.elapsed() < TestSupport::scaledTimeout(2'000),
                 qPrintable(QString::number(changes.elapsed())));
        QCOMPARE(card->view()->text(), text);
    }

    void headerAndIconButtons()
    {
        Window window;
        QCOMPARE(window.text(u"appName"_s), u"Vantorel"_s);
        QCOMPARE(window.text(u"appVersion"_s), u"Version 1.3.0"_s);
        // versionText() is asked directly because it reads the version when called; the label of
        // the existing window was filled earlier. init() puts the version back for the next test.
        QApplication::setApplicationVersion(QString());
        QCOMPARE(ContentView::versionText(), u"Version —"_s);

        // Every button that shows only a symbol can be named by a screen reader and has a tooltip.
        const QList<QToolButton*> buttons = window.view.findChildren<QToolButton*>();
        // Without a lower bound the loop would pass on an empty list, for instance if the buttons
        // became another class.
        QVERIFY(buttons.size() >= 5);
        for (const QToolButton* button : buttons) {
            QVERIFY2(button->text().isEmpty(), qPrintable(button->objectName()));
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        }
        QCOMPARE(window.view.findChild<QToolButton*>(u"processesButton"_s)->toolTip(), u"Server processes"_s);

        // The program icon opens the About panel.
        window.view.findChild<QToolButton*>(u"appIconButton"_s)->click();
        // The panel belongs to the delegate, not to the view, so the click has to travel through
        // the shell that the view was given. It is closed at the end because it is a window of its
        // own.
        QVERIFY(window.delegate->aboutPanel());
        QVERIFY(window.delegate->aboutPanel()->isVisible());
        window.delegate->aboutPanel()->close();
    }

    // Each sheet is tied to a flag in both directions: setting the flag opens the sheet, and
    // closing the sheet clears the flag. The flags have different owners: the controller for
    // settings, the view for the process list and the update checker for updates.
    void sheetsFollowTheirFlags()
    {
        Window window;
        window.view.show();
        SheetHost& sheets = window.view.sheets();

        // The settings flag set from elsewhere (the menu) shows the sheet; closing it clears the flag.
        window.controller.setShowSettings(true);
        QVERIFY(sheets.currentSheet());
        QCOMPARE(sheets.currentSheet()->objectName(), u"settingsSheet"_s);
        sheets.currentSheet()->reject();
        QVERIFY(!window.controller.showSettings());
        QVERIFY(!sheets.currentSheet());

        // The gear button sets the same flag.
        window.view.findChild<QToolButton*>(u"settingsButton"_s)->click();
        QVERIFY(window.controller.showSettings());
        QCOMPARE(sheets.currentSheet()->objectName(), u"settingsSheet"_s);

        // One sheet at a time: the process list waits until the settings close.
        window.view.findChild<QToolButton*>(u"processesButton"_s)->click();
        // The flag is already true although the settings sheet is still in front, so a flag means
        // "wanted", not "on screen". Rejecting the settings sheet brings up the waiting one
        // without another click.
        QVERIFY(window.view.showProcessList());
        QCOMPARE(sheets.currentSheet()->objectName(), u"settingsSheet"_s);
        sheets.currentSheet()->reject();
        QVERIFY(sheets.currentSheet());
        QCOMPARE(sheets.currentSheet()->objectName(), u"processListSheet"_s);

        // Clearing a flag closes its sheet.
        window.view.setShowProcessList(false);
        QVERIFY(!sheets.currentSheet());

        // The update checker's flag opens the update sheet.
        window.delegate->updateChecker().setShowSheet(true);
        QCOMPARE(sheets.currentSheet()->objectName(), u"updateSheet"_s);
        sheets.currentSheet()->reject();
        QVERIFY(!window.delegate->updateChecker().showSheet());
    }

    // Building a window neither checks the status nor starts a timer; showing it does both, and
    // closing it stops the timer. Tests that never show their window rely on this: their only
    // checks are the ones they ask for.
    void refreshRunsWhileTheWindowIsShown()
    {
        Window window;
        QVERIFY(!window.controller.hasRefreshTimer());
        QVERIFY(!window.controller.lastChecked().isValid());
        window.view.show();
        // Once the window has been drawn.
        QTRY_VERIFY(window.controller.hasRefreshTimer());
        QVERIFY(window.controller.lastChecked().isValid());
        window.view.close();
        QVERIFY(!window.controller.hasRefreshTimer());
    }

    void fixedWidthColumn()
    {
        Window window;
        window.view.show();
        QCOMPARE(window.view.width(), ContentView::contentWidth + 40);
        // The names are looked up as object names and the result is dereferenced, so a renamed
        // card crashes here. The column must be the same width for all four cards.
        for (const char* name : {"statusSection", "databaseCard", "serviceCard", "logCard"})
            QCOMPARE(window.view.findChild<QWidget*>(QLatin1StringView(name))->width(),
                     ContentView::contentWidth);
        // The same height that logKeepsItsScrollPosition gives its own LogView; change both
        // together, or that test no longer scrolls a view like the one in the window.
        QCOMPARE(window.view.findChild<LogCard*>()->view()->height(), 58);
    }
};

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestContentView)
#include "tst_contentview.moc"
