// The simulated FileMaker Server, driven through its real programs as the controller drives
// them: fmsadmin's answers and exit codes, the stand-in processes seen by the real pgrep and ps,
// the stand-in administrator dialog, and a clean end.

#include "EventLog.h"
#include "RecentEventCounter.h"
#include "Simulation.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_MACOS
// The prefix before each hosted file in fmsadmin's list. It differs by platform, as does the name
// of the helper process that the administrator dialog test looks for.
const QString databases = u"filemac:/Macintosh HD/Library/FileMaker Server/Data/Databases/"_s;
const QString helper = u"fmserver_helperd"_s;
#else
const QString databases = u"filelinux:/opt/FileMaker/FileMaker Server/Data/Databases/"_s;
const QString helper = u"fmshelper"_s;
#endif

// The complete answer to LIST FILES after a reset, in the order of the file ids 1 to 5. It is
// compared as a whole, so the order and the last line break count. Namespace constants are
// initialised in the order they stand, so databases has to stay above it.
const QString fileList = databases + u"Sample.fmp12\n"_s + databases + u"Invoices.fmp12\n"_s + databases +
                         u"Sales Report 2024.fmp12\n"_s + databases + u"Secure/Human Resources.fmp12\n"_s +
                         databases + u"Contacts Archive.fmp12\n"_s;

// error(212, "x") gives "Error: 212 (x)" and a line break. The exit codes expected below are the
// low eight bits of these numbers, as a process can return no more: 10502 is 41 * 256 + 6 and
// gives 6, 11000 gives 248, 10007 gives 23, and 212 stays 212.
QString error(int number, const QString& text)
{
    return u"Error: "_s + QString::number(number) + u" ("_s + text + u")\n"_s;
}

const QString invalidAccount = error(212, u"Invalid user account and/or password; please try again"_s);
const QString invalidCommand = error(11000, u"Invalid command"_s);
const QString unreachable = error(10502, u"Host unreachable"_s);
const QString sameState = error(10600, u"Database is already in that state"_s);
const QString noSuchObject = error(10007, u"Requested object does not exist"_s);

// The complete answer to LIST FILES -s after a reset, padded by hand. A column is as wide as its
// longest entry, so changing one sample name or size can shift the spaces in the other rows. The
// first four files have one client each, the fifth has none.
const QString fileTable =
    u"ID  File                          Clients  Size      Status  Enabled Extended Privileges  Is "
    u"Encrypted\n"
    "1   Sample.fmp12                  1        4194304   Normal  fmapp fmwebdirect            No\n"
    "2   Invoices.fmp12                1        1048576   Normal  fmapp                        No\n"
    "3   Sales Report 2024.fmp12       1        98566144  Normal  fmapp fmxdbc fmrest          No\n"
    "4   Secure/Human Resources.fmp12  1        688128    Normal  fmapp                        Yes\n"
    "5   Contacts Archive.fmp12        0        23068672  Normal  fmapp fmodata                No\n"_s;

// Runs of spaces collapse, so a line cannot carry an empty argument or one with a space in it.
// Tests that need such arguments build the list themselves.
QStringList words(const QString& line)
{
    return line.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// One simulation serves most tests: initTestCase() starts it, init() resets it before every test
// function and data row, and cleanupTestCase() stops it. Tests that need another start option, or
// that end the simulation, start one of their own, so the shared one stays usable for the tests
// after them.
class SimulatorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fmsadminAnswers_data();
    void fmsadminAnswers();
    void clientTableHasFixedColumns();
    void processesFollowCommands_data();
    void processesFollowCommands();
    void restartReplacesTheProcess_data();
    void restartReplacesTheProcess();
    void serviceThroughAdministratorDialog_data();
    void serviceThroughAdministratorDialog();
    void disconnectionIsRecordedWithItsMessage();
    void databasesFollowCommands();
    void schedulesFollowCommands();
    void processEndingUnexpectedly_data();
    void processEndingUnexpectedly();
    void passwordStaysPrivate();
    void takesThePasswordFromStandardInput();
    void clientsComeAndGo();
    void keepsAnEventLog();
    void stopLeavesNothingRunning();
    void endsWithTheWatchedProcess();

private:
    // Runs `line` (words split at spaces) with the simulation's credentials; must succeed.
    void runAuthenticated(const QString& line);

    // A pointer, because the simulation may start only after initTestCase() has set the
    // environment it inherits.
    std::unique_ptr<Simulation> m_sim;
    QTemporaryDir m_serverFolder; // where a backup schedule writes its folders
};

void SimulatorTest::initTestCase()
{
    QVERIFY(m_serverFolder.isValid());
    // Must come before the simulation is created: child processes take their environment when they
    // start, and a later change would not reach them.
    qputenv("VANTOREL_SERVER_DIR", m_serverFolder.path().toLocal8Bit());
    m_sim = std::make_unique<Simulation>();
    QVERIFY2(m_sim->isStarted(), qPrintable(m_sim->startRun().errorOutput));
}

// Rows stop servers, close files and disconnect clients, while the expected texts assume the
// sample state. Without the reset the result of a row would depend on the rows before it.
void SimulatorTest::init()
{
    QVERIFY(m_sim->reset());
}

// Stops the simulation explicitly so that a failing stop fails the run; the destructor would drop
// the result. It also comes before m_serverFolder is removed.
void SimulatorTest::cleanupTestCase()
{
    QVERIFY(m_sim->stop());
}

// The credentials go after the words of the line. A failed check returns from this helper only:
// the test is marked as failed, but its remaining lines still run.
void SimulatorTest::runAuthenticated(const QString& line)
{
    const Simulation::Run run = m_sim->fmsadmin(words(line) + m_sim->credentials());
    QVERIFY2(run.exitCode == 0, qPrintable(line + u": "_s + run.output));
}

// Each row runs the lines of before, then sends command and compares the output and exit code
// exactly. The command is split at every single space, so a message in a row has to be one word.
// Standard input is the null device, so rows without -y or without credentials show what fmsadmin
// does when nobody answers its prompt.
void SimulatorTest::fmsadminAnswers_data()
{
    QTest::addColumn<QStringList>("before"); // commands run first, with credentials
    QTest::addColumn<QString>("command");    // {auth} stands for the right credentials
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    QTest::newRow("files") << QStringList() << u"LIST FILES -y {auth}"_s << 0 << fileList;
    QTest::newRow("command words in any case") << QStringList() << u"list Files {auth} -y"_s << 0 << fileList;
    // DISCONNECT CLIENT without an id removes every client. The columns then shrink to their
    // titles, each followed by one space, which is why the header ends in a space.
    QTest::newRow("no clients: header only")
        << QStringList{u"DISCONNECT CLIENT -y"_s} << u"LIST CLIENTS {auth} -y"_s << 0
        << u"Client ID User Name Computer Name Ext Privilege \n"_s;
    QTest::newRow("wrong password") << QStringList() << u"LIST FILES -u admin -p wrong -y"_s << 212
                                    << invalidAccount;
    // The two spaces after -p yield an empty argument, so an empty password is sent and -y is not
    // taken for the password.
    QTest::newRow("empty password") << QStringList() << u"LIST FILES -u admin -p  -y"_s << 212
                                    << invalidAccount;
    QTest::newRow("wrong user") << QStringList() << u"LIST FILES -u nobody -p {password} -y"_s << 212
                                << invalidAccount;
    // The prompt is printed, the read meets the end of input, and the command goes on to fail like
    // a wrong password, with the prompt still in front of the error.
    QTest::newRow("no credentials, no input")
        << QStringList() << u"LIST CLIENTS -y"_s << 212 << u"username (admin): \n"_s + invalidAccount;
    QTest::newRow("no password, no input")
        << QStringList() << u"LIST CLIENTS -u admin -y"_s << 212 << u"password: \n"_s + invalidAccount;
    QTest::newRow("start running server")
        << QStringList() << u"START SERVER -y {auth}"_s << 22 << error(10006, u"Service already running"_s);
    QTest::newRow("start stopped server")
        << QStringList{u"STOP SERVER -y"_s} << u"START SERVER -y {auth}"_s << 0 << QString();
    QTest::newRow("forced stop") << QStringList() << u"STOP SERVER -y {auth} -f"_s << 0 << QString();
    // A stopped database server makes the other commands fail with the same "unreachable" error;
    // START SERVER is the way back, as the row "start stopped server" shows.
    QTest::newRow("clients of stopped server")
        << QStringList{u"STOP SERVER -y"_s} << u"LIST CLIENTS {auth} -y"_s << 6 << unreachable;
    QTest::newRow("restart stopped server")
        << QStringList{u"STOP SERVER -y"_s} << u"RESTART SERVER -y {auth}"_s << 6 << unreachable;
    // No input counts as a refusal: the command is cancelled with exit code 1, and no error number
    // is printed.
    QTest::newRow("stop without -y, no input")
        << QStringList() << u"STOP SERVER {auth}"_s << 1
        << u"fmsadmin: really stop server? (y, n) \nCommand cancelled.\n"_s;
    QTest::newRow("start running component") << QStringList() << u"START ADMINSERVER -y {auth}"_s << 22
                                             << error(10006, u"Service already running"_s);
    QTest::newRow("start stopped component")
        << QStringList{u"STOP WPE -y"_s} << u"start wpe -y {auth}"_s << 0 << QString();
    QTest::newRow("component without process")
        << QStringList{u"STOP FMSE -y"_s} << u"START FMSE -y {auth}"_s << 0 << QString();
    // Stopping the admin server cuts off LIST FILES too, although the database server was not
    // stopped. START ADMINSERVER must still work in that state, which the next row checks.
    QTest::newRow("admin server stopped")
        << QStringList{u"STOP ADMINSERVER -y"_s} << u"LIST FILES {auth} -y"_s << 6 << unreachable;
    QTest::newRow("admin server started again")
        << QStringList{u"STOP ADMINSERVER -y"_s} << u"START ADMINSERVER -y {auth}"_s << 0 << QString();
    // Without ON or OFF the command asks and answers "is on" or "is off"; with one it sets the
    // value and answers "is now". After a reset it is on for ADMINSERVER and off for FMSE.
    QTest::newRow("auto-restart on") << QStringList() << u"AUTORESTART ADMINSERVER -y {auth}"_s << 0
                                     << u"Auto restart for ADMINSERVER is on.\n"_s;
    QTest::newRow("auto-restart off")
        << QStringList() << u"AUTORESTART FMSE -y {auth}"_s << 0 << u"Auto restart for FMSE is off.\n"_s;
    QTest::newRow("auto-restart changed")
        << QStringList{u"AUTORESTART FMSE ON -y"_s} << u"AUTORESTART FMSE -y {auth}"_s << 0
        << u"Auto restart for FMSE is on.\n"_s;
    QTest::newRow("auto-restart set") << QStringList() << u"AUTORESTART ADMINSERVER OFF -y {auth}"_s << 0
                                      << u"Auto restart for ADMINSERVER is now off.\n"_s;
    // HTTPSERVER can be stopped and restarted but has no auto-restart setting, so the answer is an
    // unknown object (10007, exit code 23) and not an invalid command.
    QTest::newRow("auto-restart elsewhere") << QStringList() << u"AUTORESTART HTTPSERVER -y {auth}"_s << 23
                                            << error(10007, u"Requested object does not exist"_s);
    QTest::newRow("auto-restart bad flag")
        << QStringList() << u"AUTORESTART FMSE MAYBE -y {auth}"_s << 248 << invalidCommand;
    QTest::newRow("disconnect") << QStringList() << u"DISCONNECT CLIENT 2 {auth} -y -m Bye"_s << 0
                                << u"Client(s) being disconnected.\n"_s;
    // An id that no client has and a word that is no number get the same error; 11005 is 42 * 256
    // + 253, hence the exit code 253.
    QTest::newRow("disconnect unknown id") << QStringList() << u"DISCONNECT CLIENT 99 {auth} -y"_s << 253
                                           << error(11005, u"Disconnect Client invalid ID"_s);
    QTest::newRow("disconnect bad id") << QStringList() << u"DISCONNECT CLIENT two {auth} -y"_s << 253
                                       << error(11005, u"Disconnect Client invalid ID"_s);
    QTest::newRow("files with their state")
        << QStringList() << u"LIST FILES -s {auth} -y"_s << 0 << fileTable;
    // The expected list is a copy of fileList with one line taken out; remove() edits in place, so
    // the copy is needed to keep the constant intact.
    QTest::newRow("a closed file is not hosted")
        << QStringList{u"CLOSE 2 -y"_s} << u"LIST FILES {auth} -y"_s << 0
        << QString(fileList).remove(databases + u"Invoices.fmp12\n"_s);
    // A file can be named by its id or by its name, which is compared without regard to case and
    // needs no folder.
    QTest::newRow("close by name in any case")
        << QStringList() << u"CLOSE sample.FMP12 -y {auth}"_s << 0 << u"File(s) being closed.\n"_s;
    // These rows ask for a change that does not fit the file's present state: opening an open
    // file, closing or pausing a closed one, resuming a running one, pausing a paused one. They
    // share error 10600 and its exit code 104 (41 * 256 + 104).
    QTest::newRow("open an open file") << QStringList() << u"OPEN 1 -y {auth}"_s << 104 << sameState;
    QTest::newRow("close a closed file")
        << QStringList{u"CLOSE 3 -y"_s} << u"CLOSE 3 -y {auth}"_s << 104 << sameState;
    QTest::newRow("pause a closed file")
        << QStringList{u"CLOSE 3 -y"_s} << u"PAUSE 3 -y {auth}"_s << 104 << sameState;
    QTest::newRow("resume a running file") << QStringList() << u"RESUME 3 -y {auth}"_s << 104 << sameState;
    QTest::newRow("pause a paused file")
        << QStringList{u"PAUSE 3 -y"_s} << u"PAUSE 3 -y {auth}"_s << 104 << sameState;
    QTest::newRow("unknown file") << QStringList() << u"OPEN 9 -y {auth}"_s << 23 << noSuchObject;
    QTest::newRow("unknown file name")
        << QStringList() << u"CLOSE Nope.fmp12 -y {auth}"_s << 23 << noSuchObject;
    QTest::newRow("delay that is no number")
        << QStringList() << u"CLOSE 1 -y -t soon {auth}"_s << 248 << invalidCommand;
    // The question repeats the file as it was typed, here the id 1, not the name behind it.
    QTest::newRow("close without -y, no input")
        << QStringList() << u"CLOSE 1 {auth}"_s << 1
        << u"fmsadmin: really close 1? (y, n) \nCommand cancelled.\n"_s;
    QTest::newRow("open, wrong password")
        << QStringList() << u"OPEN 1 -y -u admin -p wrong"_s << 212 << invalidAccount;
    QTest::newRow("send") << QStringList() << u"SEND -m Hello {auth}"_s << 0 << QString();
    QTest::newRow("send, wrong password")
        << QStringList() << u"SEND -m Hello -u admin -p wrong"_s << 212 << invalidAccount;
    // SEND answers an unknown client with the error text of DISCONNECT CLIENT, so the wording here
    // is intended to match that one.
    QTest::newRow("send to unknown client") << QStringList() << u"SEND -c 99 -m Hello {auth}"_s << 253
                                            << error(11005, u"Disconnect Client invalid ID"_s);
    QTest::newRow("files of a stopped server")
        << QStringList{u"STOP SERVER -y"_s} << u"OPEN 1 -y {auth}"_s << 6 << unreachable;
    QTest::newRow("unknown command") << QStringList() << u"LIST PLUGINS {auth} -y"_s << 248 << invalidCommand;
    // No credentials are given, yet the answer is 248 and not 212: the command word is checked
    // before the account. The row "option without value" shows the same for options.
    QTest::newRow("unknown word") << QStringList() << u"FROB"_s << 248 << invalidCommand;
    QTest::newRow("no command") << QStringList() << u"-y {auth}"_s << 248 << invalidCommand;
    QTest::newRow("unknown option") << QStringList() << u"LIST FILES -z {auth}"_s << 248 << invalidCommand;
    QTest::newRow("option without value") << QStringList() << u"LIST FILES -y -u"_s << 248 << invalidCommand;
}

void SimulatorTest::fmsadminAnswers()
{
    QFETCH(QStringList, before);
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    // These lines have to succeed with the right credentials, so a row can only prepare a state
    // that valid commands reach.
    for (const QString& line : before)
        runAuthenticated(line);

    QStringList arguments;
    for (const QString& word : command.split(u' ')) {
        if (word == u"{auth}"_s)
            arguments << m_sim->credentials();
        else if (word == u"{password}"_s)
            arguments << m_sim->password();
        else
            arguments << word; // two spaces in a row give an empty argument
    }

    const Simulation::Run run = m_sim->fmsadmin(arguments);
    // The output is compared before the exit code, so a mismatch shows fmsadmin's own message and
    // not merely two numbers.
    QCOMPARE(run.output, output);
    QCOMPARE(run.exitCode, exitCode);
}

// Derives the column positions from the header alone, then checks each line against them and each
// row against the client in state.json. A reader of this table has to cut at these positions,
// because a full column leaves only one space before the next.
void SimulatorTest::clientTableHasFixedColumns()
{
    const Simulation::Run run =
        m_sim->fmsadmin(QStringList{u"LIST"_s, u"CLIENTS"_s, u"-y"_s} + m_sim->credentials());
    QCOMPARE(run.exitCode, 0);
    QStringList lines = run.output.split(u'\n');
    // Splitting text that ends in a line break leaves one empty last part. Taking it off proves
    // the break is there and keeps it out of the row count.
    QCOMPARE(lines.takeLast(), QString());
    const QJsonArray clients = m_sim->state().value(u"clients"_s).toArray();
    QCOMPARE(lines.size(), clients.size() + 1);

    // Column starts from the header; every sample character is one UTF-16 unit, so string
    // positions are the character positions a user sees.
    const QString& header = lines.first();
    QList<qsizetype> starts;
    for (const QString& title : {u"Client ID"_s, u"User Name"_s, u"Computer Name"_s, u"Ext Privilege"_s})
        starts << header.indexOf(title);
    QCOMPARE(starts.first(), 0);
    QVERIFY(std::is_sorted(starts.cbegin(), starts.cend()));
    // A fifth boundary at the end of the header lets the last column be measured like the others,
    // as starts[column + 1] - starts[column].
    starts << header.size();

    QList<qsizetype> longest(4, 0);
    bool singleSpaceBoundary = false;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const QString& line = lines.at(row);
        // Fails if the padding were counted in bytes: "José Núñez" has 10 characters but 13 bytes
        // in UTF-8, so its row would come out three characters short.
        QCOMPARE(line.size(), header.size()); // padded to the table's width
        QStringList cells;
        for (qsizetype column = 0; column < 4; ++column) {
            const QString cell = line.mid(starts[column], starts[column + 1] - starts[column]);
            // The separating space belongs to the cell on its left, and the last column has one
            // too.
            QVERIFY2(cell.endsWith(u' '), qPrintable(line));
            cells << cell.trimmed();
            longest[column] = std::max(longest[column], cells.last().size());
            // Looks at the character before the separating space. "Client ID" takes positions 0 to
            // 8 and its space 9, so with User Name starting at 10 the character at 8 is "D": the
            // column is full and one space is all that parts it from the next.
            singleSpaceBoundary |= column > 0 && line.at(starts[column] - 2) != u' ';
        }
        // The header took part in the width checks above but has no client to compare with; the
        // client of row 1 is at index 0.
        if (row == 0)
            continue;
        const QJsonObject client = clients.at(row - 1).toObject();
        QCOMPARE(
            cells,
            (QStringList{QString::number(client.value(u"id"_s).toInt()), client.value(u"user"_s).toString(),
                         client.value(u"computer"_s).toString(), client.value(u"privilege"_s).toString()}));
    }
    // A column is exactly one wider than its longest entry, title included: 9 characters of
    // "Client ID" make a width of 10 as long as the ids are shorter.
    for (qsizetype column = 0; column < 4; ++column)
        QCOMPARE(starts[column + 1] - starts[column], longest[column] + 1);
    // Makes sure the sample data still holds the hard case. If no entry filled its column, a
    // parser that splits at two spaces would pass unnoticed.
    QVERIFY(singleSpaceBoundary);
    QVERIFY(run.output.contains(u"José Núñez"_s));
}

// running is the state expected after the command, and the process must be in the opposite state
// before it. A row that starts something already running needs a stop in before, as "start server"
// has; fmsib and fmodata do not run after a reset and need none.
void SimulatorTest::processesFollowCommands_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("process");
    QTest::addColumn<bool>("running");

    QTest::newRow("stop server") << QStringList() << u"STOP SERVER -y"_s << u"fmserverd"_s << false;
    QTest::newRow("start server") << QStringList{u"STOP SERVER -y"_s} << u"START SERVER -y"_s
                                  << u"fmserverd"_s << true;
    QTest::newRow("stop admin server") << QStringList() << u"STOP ADMINSERVER -y"_s << u"fmsased"_s << false;
    QTest::newRow("stop web server") << QStringList() << u"STOP HTTPSERVER -y"_s << u"httpd"_s << false;
    QTest::newRow("start progressive backup") << QStringList() << u"START FMSIB -y"_s << u"fmsib"_s << true;
    QTest::newRow("stop web publishing") << QStringList() << u"STOP WPE -y"_s << u"fmwipd"_s << false;
    QTest::newRow("start odata") << QStringList() << u"START ODATA -y"_s << u"fmodata"_s << true;
}

void SimulatorTest::processesFollowCommands()
{
    QFETCH(QStringList, before);
    QFETCH(QString, command);
    QFETCH(QString, process);
    QFETCH(bool, running);

    for (const QString& line : before)
        runAuthenticated(line);
    // Checks the opposite state first. For "stop server" running is false, so the list must not be
    // empty yet; otherwise a command that does nothing could pass.
    QCOMPARE(m_sim->pidsNamed(process).isEmpty(), running);
    runAuthenticated(command);
    // Visible (or gone) the moment fmsadmin returns, to both tools the controller uses.
    QCOMPARE(!m_sim->pidsNamed(process).isEmpty(), running);
    // Checked for a running process only: ps lists the whole machine, where another httpd may run,
    // so a name found there after a stop would prove nothing.
    if (running)
        QVERIFY(Simulation::psNames().contains(process));
}

void SimulatorTest::restartReplacesTheProcess_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("process");

    QTest::newRow("database server") << u"RESTART SERVER -y"_s << u"fmserverd"_s;
    QTest::newRow("web server") << u"RESTART HTTPSERVER -y"_s << u"httpd"_s;
    QTest::newRow("admin server") << u"RESTART ADMINSERVER -y"_s << u"fmsased"_s;
}

void SimulatorTest::restartReplacesTheProcess()
{
    QFETCH(QString, command);
    QFETCH(QString, process);

    // Exactly one process before and one after, with different ids: the old one was really ended,
    // and no second one was left beside it. There is no waiting in between, so the restart has to
    // be complete when fmsadmin returns.
    const QList<qint64> before = m_sim->pidsNamed(process);
    QCOMPARE(before.size(), 1);
    runAuthenticated(command);
    const QList<qint64> after = m_sim->pidsNamed(process);
    QCOMPARE(after.size(), 1);
    QVERIFY(after != before);
}

void SimulatorTest::serviceThroughAdministratorDialog_data()
{
    QTest::addColumn<bool>("stoppedFirst");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errorOutput");
    QTest::addColumn<bool>("serviceUp");

    QTest::newRow("stop") << false << u"allow"_s << u"pkexec"_s << u"stop"_s << 0 << QString() << false;
    QTest::newRow("start") << true << u"allow"_s << u"pkexec"_s << u"start"_s << 0 << QString() << true;
    // Starting a service that is up succeeds with 0, unlike fmsadmin's START SERVER, which answers
    // 22 in that case.
    QTest::newRow("start while up") << false << u"allow"_s << u"pkexec"_s << u"start"_s << 0 << QString()
                                    << true;
    QTest::newRow("stop dismissed") << false << u"dismiss"_s << u"pkexec"_s << u"stop"_s << 126
                                    << u"Request dismissed"_s << true;
    QTest::newRow("start dismissed") << true << u"dismiss"_s << u"pkexec"_s << u"start"_s << 126
                                     << u"Request dismissed"_s << false;
    QTest::newRow("stop refused") << false << u"refuse"_s << u"pkexec"_s << u"stop"_s << 127
                                  << u"Not authorized"_s << true;
    QTest::newRow("other command") << false << u"allow"_s << u"pkexec"_s << u"restart"_s << 127
                                   << u"only starts and stops"_s << true;
    QTest::newRow("helper stop") << false << u"allow"_s << u"pkexec helper"_s << u"stop"_s << 0 << QString()
                                 << false;
    QTest::newRow("helper start") << true << u"allow"_s << u"pkexec helper"_s << u"start"_s << 0 << QString()
                                  << true;
    QTest::newRow("helper, other command") << false << u"allow"_s << u"pkexec helper"_s << u"restart"_s << 127
                                           << u"only starts and stops"_s << true;
    QTest::newRow("osascript stop") << false << u"allow"_s << u"osascript"_s << u"stop"_s << 0 << QString()
                                    << false;
    QTest::newRow("osascript dismissed")
        << false << u"dismiss"_s << u"osascript"_s << u"stop"_s << 1 << u"User canceled"_s << true;
}

void SimulatorTest::serviceThroughAdministratorDialog()
{
    QFETCH(bool, stoppedFirst);
    QFETCH(QString, answer);
    QFETCH(QString, tool);
    QFETCH(QString, action);
    QFETCH(int, exitCode);
    QFETCH(QString, errorOutput);
    QFETCH(bool, serviceUp);

    // Builds the arguments each tool expects for one action: the AppleScript text with its prompt
    // for osascript, the helper's path and the action for the helper, and a systemctl command line
    // otherwise.
    const auto arguments = [&](const QString& what) {
        if (tool == u"osascript"_s)
            return QStringList{u"-e"_s,
                               u"do shell script \"launchctl "_s + what +
                                   u" com.filemaker.fms\" with prompt \"Vantorel wants to "_s + what +
                                   u" the FileMaker Server service.\" with administrator privileges"_s};
        if (tool == u"pkexec helper"_s)
            return QStringList{u"/usr/libexec/vantorel/vantorel-service"_s, what};
        return QStringList{u"/usr/bin/systemctl"_s, what, u"fmshelper"_s};
    };
    const QString program = tool == u"pkexec helper"_s ? u"pkexec"_s : tool;
    // The same stand-in answers as either tool, by the name it is run as.
    const QString osascript = m_sim->folder() + u"/osascript"_s;
    // The link is made once and stays for later rows, since they share the simulation folder. It
    // points to the file behind pkexec and not to pkexec itself, so both names lead to the same
    // program directly.
    if (!QFileInfo::exists(osascript))
        QVERIFY(QFile::link(QFileInfo(m_sim->folder() + u"/pkexec"_s).symLinkTarget(), osascript));

    // Runs before the row's answer is set, so it meets the answer in force after the reset. Set
    // earlier, "dismiss" would make this preparation fail.
    if (stoppedFirst)
        QCOMPARE(m_sim->tool(program, arguments(u"stop"_s)).exitCode, 0);
    QVERIFY(m_sim->setDialogAnswer(answer));
    // Taken after the dialog answer is set, so that a difference found below can come only from
    // the request itself.
    const QJsonObject stateBefore = m_sim->state();

    const Simulation::Run run = m_sim->tool(program, arguments(action));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.errorOutput.contains(errorOutput), qPrintable(run.errorOutput));

    // The helper, the database server and the admin server go up and down together with the
    // service, and the record in state.json has to agree with the processes.
    QCOMPARE(!m_sim->pidsNamed(helper).isEmpty(), serviceUp);
    QCOMPARE(!m_sim->pidsNamed(u"fmserverd"_s).isEmpty(), serviceUp);
    QCOMPARE(!m_sim->pidsNamed(u"fmsased"_s).isEmpty(), serviceUp);
    QCOMPARE(m_sim->state().value(u"service"_s).toBool(), serviceUp);
    // A request that was dismissed, refused or not accepted must leave the whole record as it was,
    // not just the service flag.
    if (exitCode != 0)
        QCOMPARE(m_sim->state(), stateBefore);
    // With the service down fmsadmin must report the host as unreachable, as it does after STOP
    // SERVER.
    if (!serviceUp) {
        const Simulation::Run list =
            m_sim->fmsadmin(QStringList{u"LIST"_s, u"FILES"_s, u"-y"_s} + m_sim->credentials());
        QCOMPARE(list.output, unreachable);
    }
}

void SimulatorTest::disconnectionIsRecordedWithItsMessage()
{
    // Holds an em dash and a line break, so the message has to travel as one argument and survive
    // both JSON files unchanged.
    const QString message = u"Wartung um 18:00 — bitte speichern.\nDanke!"_s;
    const Simulation::Run run =
        m_sim->fmsadmin(QStringList{u"DISCONNECT"_s, u"CLIENT"_s, u"2"_s} + m_sim->credentials() +
                        QStringList{u"-y"_s, u"-m"_s, message});
    QCOMPARE(run.exitCode, 0);

    const QJsonArray disconnections = m_sim->state().value(u"disconnections"_s).toArray();
    QCOMPARE(disconnections.size(), 1);
    const QJsonObject record = disconnections.first().toObject();
    QCOMPARE(record.value(u"id"_s).toInt(), 2);
    QCOMPARE(record.value(u"user"_s).toString(), u"José Núñez"_s);
    QCOMPARE(record.value(u"message"_s).toString(), message);

    // Read directly after the command, while it is still the last one received. The journal keeps
    // the command words apart from the options, so -y and the credentials must not show up among
    // the words.
    const QJsonObject entry = m_sim->journal().last();
    QCOMPARE(entry.value(u"words"_s).toArray(), (QJsonArray{u"DISCONNECT"_s, u"CLIENT"_s, u"2"_s}));
    QCOMPARE(entry.value(u"message"_s).toString(), message);
    QVERIFY(!entry.contains(u"password"_s));

    const Simulation::Run list =
        m_sim->fmsadmin(QStringList{u"LIST"_s, u"CLIENTS"_s, u"-y"_s} + m_sim->credentials());
    // Client 2 is gone from the table, while another client is still listed: the id limited the
    // disconnection to one.
    QVERIFY(!list.output.contains(u"José"_s));
    QVERIFY(list.output.contains(u"Anna Lindqvist"_s));
}

// Takes file 1 through closing and opening and file 3 through pausing and resuming, then sends
// messages. The steps build on each other: the client that leaves at CLOSE is missing from the
// recipients counted at the end.
void SimulatorTest::databasesFollowCommands()
{
    const auto run = [this](const QStringList& arguments) {
        const Simulation::Run run = m_sim->fmsadmin(arguments + m_sim->credentials());
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    };
    // Reads state.json anew on each call, so it shows the status after the latest command; an
    // unknown id gives an empty string.
    const auto status = [this](int id) {
        for (const QJsonValue& database : m_sim->state().value(u"databases"_s).toArray()) {
            if (database[u"id"_s].toInt() == id)
                return database[u"status"_s].toString();
        }
        return QString();
    };
    const QJsonArray clientsBefore = m_sim->state().value(u"clients"_s).toArray();
    // The checks after CLOSE expect the first client to be the one that leaves, which holds only
    // while it uses file 1.
    QCOMPARE(clientsBefore.first()[u"database"_s].toInt(), 1);

    // Any text reaches the users as it was given.
    const QString message = u"-Back at \"noon\"\nIT"_s;
    // The message begins with a hyphen, so the word after -m must be taken as its value even
    // though it looks like an option.
    run({u"CLOSE"_s, u"1"_s, u"-y"_s, u"-m"_s, message, u"-t"_s, u"30"_s});
    const QJsonObject entry = m_sim->journal().last();
    QCOMPARE(entry.value(u"words"_s).toArray(), (QJsonArray{u"CLOSE"_s, u"1"_s}));
    QCOMPARE(entry.value(u"message"_s).toString(), message);
    QCOMPARE(entry.value(u"delay"_s).toString(), u"30"_s);
    QCOMPARE(status(1), u"Closed"_s);
    // Its client left with the message; the others stay.
    const QJsonObject state = m_sim->state();
    QCOMPARE(state.value(u"clients"_s).toArray().size(), clientsBefore.size() - 1);
    const QJsonArray left = state.value(u"disconnections"_s).toArray();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first()[u"id"_s], clientsBefore.first()[u"id"_s]);
    QCOMPARE(left.first()[u"message"_s].toString(), message);

    run({u"OPEN"_s, u"1"_s, u"-y"_s});
    QCOMPARE(status(1), u"Normal"_s);
    run({u"PAUSE"_s, u"Sales Report 2024.fmp12"_s, u"-y"_s});
    QCOMPARE(status(3), u"Paused"_s);
    const Simulation::Run table =
        m_sim->fmsadmin(QStringList{u"LIST"_s, u"FILES"_s, u"-s"_s} + m_sim->credentials());
    // "Paused" has as many letters as "Normal", so the columns keep the widths of fileTable and
    // the row can be matched with its spaces.
    QVERIFY(table.output.contains(u"Sales Report 2024.fmp12       1        98566144  Paused"_s));
    run({u"RESUME"_s, u"3"_s, u"-y"_s});
    QCOMPARE(status(3), u"Normal"_s);

    // Without -c the message goes to everyone connected. That is one client fewer than at the
    // start, because opening file 1 again does not bring back the client that CLOSE sent away.
    run({u"SEND"_s, u"-m"_s, u"To all"_s});
    run({u"SEND"_s, u"-c"_s, u"2"_s, u"-m"_s, u"To two"_s});
    const QJsonArray messages = m_sim->state().value(u"messages"_s).toArray();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(0)[u"clients"_s].toArray().size(), clientsBefore.size() - 1);
    QCOMPARE(messages.at(1)[u"clients"_s].toArray(), QJsonArray{2});
    QCOMPARE(messages.at(1)[u"message"_s].toString(), u"To two"_s);
    // The journal keeps the option as the text it was given, "2", while state.json lists the
    // clients reached as numbers.
    QCOMPARE(m_sim->journal().last().value(u"client"_s).toString(), u"2"_s);
}

void SimulatorTest::schedulesFollowCommands()
{
    // Returns the result instead of checking it, since the last command of this test is meant to
    // fail.
    const auto run = [this](const QStringList& arguments) {
        return m_sim->fmsadmin(arguments + m_sim->credentials());
    };
    const auto schedule = [this](int id) {
        for (const QJsonValue& entry : m_sim->state().value(u"schedules"_s).toArray()) {
            if (entry[u"id"_s].toInt() == id)
                return entry.toObject();
        }
        return QJsonObject();
    };
    // Padded as the real tool pads: one space after a column's longest entry.
    const Simulation::Run table = run({u"LIST"_s, u"SCHEDULES"_s, u"-s"_s});
    QCOMPARE(table.exitCode, 0);
    QVERIFY2(table.output.startsWith(
                 u"ID Name             Type            Last Completed   Next Run         Status\n"_s),
             qPrintable(table.output));
    // The schedule has neither a last nor a next run; both columns keep their width, so Status
    // stays in its place. The line break in front ties the text to the start of a row.
    QVERIFY2(table.output.contains(
                 u"\n2  Hourly           Backup                                            Disabled\n"_s),
             qPrintable(table.output));

    QCOMPARE(run({u"DISABLE"_s, u"SCHEDULE"_s, u"3"_s, u"-y"_s}).exitCode, 0);
    QCOMPARE(schedule(3).value(u"enabled"_s).toBool(), false);
    // Schedule 2 was listed as Disabled above, so this is a real change and not a repeat.
    QCOMPARE(run({u"ENABLE"_s, u"SCHEDULE"_s, u"2"_s, u"-y"_s}).exitCode, 0);
    QCOMPARE(schedule(2).value(u"enabled"_s).toBool(), true);

    // A backup schedule leaves one folder per run, named by the schedule and the time.
    const QDir backups(m_serverFolder.filePath(u"Data/Backups"_s));
    // The folders are counted before and after the run, so backups already there do not disturb
    // the check.
    const QStringList before = backups.entryList({u"Daily_*"_s}, QDir::Dirs);
    QCOMPARE(run({u"RUN"_s, u"SCHEDULE"_s, u"1"_s, u"-y"_s}).exitCode, 0);
    const QStringList after = backups.entryList({u"Daily_*"_s}, QDir::Dirs);
    QCOMPARE(after.size(), before.size() + 1);
    // entryList() sorts by name and the names carry the time of the run, so the last one is taken
    // as the new folder. It must have content, not merely exist.
    QVERIFY(!QDir(backups.filePath(after.last())).isEmpty());
    QVERIFY(!schedule(1).value(u"lastCompleted"_s).toString().isEmpty());

    const Simulation::Run unknown = run({u"RUN"_s, u"SCHEDULE"_s, u"99"_s, u"-y"_s});
    QVERIFY(unknown.exitCode != 0);
    QCOMPARE(unknown.output, noSuchObject);
}

// comesBack follows the auto-restart setting after a reset: the admin server has it on and must
// return, while the other two must stay down.
void SimulatorTest::processEndingUnexpectedly_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("stateKey"); // "component/<id>" or "databaseServer"
    QTest::addColumn<bool>("comesBack");

    QTest::newRow("web publishing") << u"fmwipd"_s << u"component/WPE"_s << false;
    QTest::newRow("admin server, auto-restart on") << u"fmsased"_s << u"component/ADMINSERVER"_s << true;
    QTest::newRow("database server") << u"fmserverd"_s << u"databaseServer"_s << false;
}

void SimulatorTest::processEndingUnexpectedly()
{
    QFETCH(QString, process);
    QFETCH(QString, stateKey);
    QFETCH(bool, comesBack);

    // "component/WPE" is looked up as components, WPE, running; a key without that prefix is a
    // flag at the top level of state.json.
    const auto recordedRunning = [&] {
        const QJsonObject state = m_sim->state();
        if (stateKey.startsWith(u"component/"_s))
            return state.value(u"components"_s)[stateKey.section(u'/', 1)][u"running"_s].toBool();
        return state.value(stateKey).toBool();
    };
    const QList<qint64> before = m_sim->pidsNamed(process);
    QCOMPARE(before.size(), 1);
    // SIGKILL cannot be caught and no fmsadmin command is involved, so the simulation has to
    // notice the loss by itself.
    QCOMPARE(::kill(pid_t(before.first()), SIGKILL), 0);

    const int timeout = TestSupport::scaledTimeout(5000);
    if (comesBack) {
        // One process is not enough: the id must differ too, or the killed process, if still
        // listed, would count as the restarted one.
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->pidsNamed(process).size() == 1 && m_sim->pidsNamed(process) != before,
                                 timeout);
    } else {
        // The process is gone well before the simulation has recorded it, so the record is waited
        // for and the process list checked after it.
        QTRY_VERIFY_WITH_TIMEOUT(!recordedRunning(), timeout);
        QVERIFY(m_sim->pidsNamed(process).isEmpty());
    }
    QCOMPARE(recordedRunning(), comesBack);
}

// Uses the password once correctly and once inside a wrong one, then looks for it in the places
// where it could leak: file permissions, the state, the journal, the log, the launcher's output
// and the command lines.
void SimulatorTest::passwordStaysPrivate()
{
    const QString password = m_sim->password();
    QVERIFY(password.size() >= 16);
    runAuthenticated(u"LIST FILES -y"_s);
    // The wrong password is the right one with an "x" added. If a rejected attempt were written
    // down, the search for the password below would find it as well.
    m_sim->fmsadmin({u"LIST"_s, u"FILES"_s, u"-u"_s, u"admin"_s, u"-p"_s, password + u'x'});

    // Any read or write bit for the group or for others gives a nonzero result, which counts as
    // true; execute bits are not looked at.
    const auto othersMayTouch = [](const QString& path) {
        return QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther);
    };
    const QString stateDir = m_sim->folder() + u"/simulator"_s;
    QVERIFY(!othersMayTouch(stateDir + u"/admin-password"_s));
    QVERIFY(!othersMayTouch(stateDir));

    for (const QString& name : {u"state.json"_s, u"journal.jsonl"_s, u"supervisor.log"_s}) {
        QFile file(stateDir + u'/' + name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY2(!QString::fromUtf8(file.readAll()).contains(password), qPrintable(name));
    }
    QVERIFY(!m_sim->startRun().output.contains(password));
    QVERIFY(!m_sim->startRun().errorOutput.contains(password));
    QVERIFY(!m_sim->ownProcesses().join(u'\n').contains(password));
}

// Uses QProcess directly because Simulation gives its programs the null device as input. The
// simulation still watches this program, so it ends even if a check fails before the stop below.
void SimulatorTest::takesThePasswordFromStandardInput()
{
    const QTemporaryDir folder;
    QProcess launcher;
    launcher.start(Simulation::launcherPath(),
                   {u"start"_s, folder.path(), u"--password-stdin"_s, u"--churn-ms"_s, u"0"_s,
                    u"--watch-pid"_s, QString::number(QCoreApplication::applicationPid())});
    // The line break ends the password and is not part of it, while the spaces are: the command
    // below logs in with the same words and no line break.
    launcher.write("Kennwort mit Leerzeichen\n");
    // Closing the channel sends the pending bytes and then the end of input, so the launcher
    // cannot wait for more.
    launcher.closeWriteChannel();
    QVERIFY(launcher.waitForFinished());
    QCOMPARE(launcher.exitCode(), 0);

    QProcess fmsadmin;
    fmsadmin.start(folder.path() + u"/fmsadmin"_s, {u"LIST"_s, u"FILES"_s, u"-u"_s, u"admin"_s, u"-p"_s,
                                                    u"Kennwort mit Leerzeichen"_s, u"-y"_s});
    QVERIFY(fmsadmin.waitForFinished());
    QCOMPARE(fmsadmin.exitCode(), 0);

    QProcess stop;
    stop.start(Simulation::launcherPath(), {u"stop"_s, folder.path()});
    QVERIFY(stop.waitForFinished());
    QCOMPARE(stop.exitCode(), 0);
}

// Starts its own simulation with a change of clients every 100 ms; the shared one is started with
// 0 so that its clients stay as they are.
void SimulatorTest::clientsComeAndGo()
{
    Simulation busy({u"--churn-ms"_s, u"100"_s});
    QVERIFY2(busy.isStarted(), qPrintable(busy.startRun().errorOutput));
    // The sample clients have the ids 1 to 4. An id above 4 is a newcomer, and a missing one of
    // the four has left; ids 2, 3, 4 and 5 satisfy both. The two must hold in the same reading of
    // the state.
    const auto joinedAndLeft = [&] {
        QSet<int> ids;
        for (const QJsonValue& client : busy.state().value(u"clients"_s).toArray())
            ids.insert(client[u"id"_s].toInt());
        const bool someoneJoined = std::any_of(ids.cbegin(), ids.cend(), [](int id) { return id > 4; });
        const bool someoneLeft = !ids.contains({1, 2, 3, 4});
        return someoneJoined && someoneLeft;
    };
    QTRY_VERIFY_WITH_TIMEOUT(joinedAndLeft(), TestSupport::scaledTimeout(10000));
    QVERIFY(busy.stop());
}

// Follows the log from the generated history through added errors to a rotation. The steps depend
// on their order: the counts after the rotation include the two events added before it.
void SimulatorTest::keepsAnEventLog()
{
    const QString log = m_sim->folder() + u"/server/Logs/Event.log"_s;
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    file.close();
    // More than the few lines of a fresh start, which shows that a history was written as well.
    QVERIFY(lines.size() > 10);
    for (const QString& line : lines)
        QVERIFY2(parseEventLine(line).wellFormed, qPrintable(line));
    // History first, then the start of this simulation.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-600);
    // The history may hold the same message, so the time decides: the start has to lie within the
    // last ten minutes.
    QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        const EventLine event = parseEventLine(line);
        return event.message == u"Server started"_s && event.time > started;
    }));

    // A day's history without errors; the switch adds an Error and a Warning at once.
    RecentEventCounter counter(log);
    // The same counter is refreshed up to the end of the test, so it has to pick up added lines
    // and cope with the log being moved away.
    auto counts = counter.refresh(QDateTime::currentDateTime());
    // The extra parentheses keep the commas of QPair from being read as separate macro arguments.
    QCOMPARE((QPair(counts.errors, counts.warnings)), QPair(0, 0));
    QCOMPARE(m_sim->launcher(u"events"_s, {u"errors"_s}).exitCode, 0);
    counts = counter.refresh(QDateTime::currentDateTime());
    QCOMPARE((QPair(counts.errors, counts.warnings)), QPair(1, 1));
    QCOMPARE(m_sim->launcher(u"events"_s, {u"normal"_s}).exitCode, 0);

    // A command that changes the server is logged; a rotation moves the lines to Event-old.log.
    runAuthenticated(u"STOP SERVER -y"_s);
    // START SERVER needs no -y, since starting asks for no confirmation; only the stop before it
    // does.
    runAuthenticated(u"START SERVER"_s);
    QCOMPARE(m_sim->launcher(u"rotate-log"_s).exitCode, 0);
    QVERIFY(QFileInfo(log).exists());
    QFile old(m_sim->folder() + u"/server/Logs/Event-old.log"_s);
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray oldText = old.readAll();
    QVERIFY(oldText.contains("\tDatabase Server stopped\n"));
    // The start was the last change before the rotation, so its line must close the old file:
    // nothing was lost or written after it there.
    QVERIFY(oldText.endsWith("\tDatabase Server started\n"));
    // The error and the warning now stand in the old file but are still recent, so the counts must
    // neither drop to 0 nor double.
    counts = counter.refresh(QDateTime::currentDateTime());
    QCOMPARE((QPair(counts.errors, counts.warnings)), QPair(1, 1));
    // A word other than the known ones is a usage error of the launcher, with exit code 2 instead
    // of 1.
    QCOMPARE(m_sim->launcher(u"events"_s, {u"sometimes"_s}).exitCode, 2);
}

// Works on its own simulation because it ends it. It first proves that the processes were there,
// as an empty list after the stop would otherwise mean little.
void SimulatorTest::stopLeavesNothingRunning()
{
    Simulation sim;
    QVERIFY2(sim.isStarted(), qPrintable(sim.startRun().errorOutput));
    const QString processes = sim.ownProcesses().join(u'\n');
    for (const QString& name : {helper, u"fmserverd"_s, u"fmsased"_s, u"httpd"_s, u"fmwipd"_s})
        QVERIFY2(processes.contains(u"/simulator/bin/"_s + name), qPrintable(processes));
    QVERIFY(processes.contains(u"vantorel-sim-supervisor"_s));

    // A second start in the same folder must be turned down with exit code 1 and leave the running
    // simulation alone.
    const Simulation::Run second = sim.launcher(u"start"_s);
    QCOMPARE(second.exitCode, 1);
    QVERIFY(second.errorOutput.contains(u"already runs"_s));

    QVERIFY(sim.stop());
    QCOMPARE(sim.ownProcesses(), QStringList());

    // The folder with its tools and password file outlives the stop, so the tools can still be run
    // and must answer sensibly without a supervisor.
    const Simulation::Run fmsadmin =
        sim.fmsadmin(QStringList{u"LIST"_s, u"FILES"_s, u"-y"_s} + sim.credentials());
    QCOMPARE(fmsadmin.output, unreachable);
    const Simulation::Run pkexec =
        sim.tool(u"pkexec"_s, {u"/usr/bin/systemctl"_s, u"start"_s, u"fmshelper"_s});
    // Exit code 1 sets this case apart from a dismissed (126) or refused (127) dialog.
    QCOMPARE(pkexec.exitCode, 1);
    QVERIFY(pkexec.errorOutput.contains(u"no simulation runs"_s));
    // Goes through the launcher because Simulation::stop() returns early once it has succeeded.
    // Stopping a folder where nothing runs must count as success.
    QCOMPARE(sim.launcher(u"stop"_s).exitCode, 0);
}

void SimulatorTest::endsWithTheWatchedProcess()
{
    QProcess watched;
    watched.start(u"/bin/sleep"_s, {u"60"_s});
    QVERIFY(watched.waitForStarted());
    // Simulation already passes --watch-pid with the id of this program; this second one comes
    // later on the command line and has to win for the test to pass.
    Simulation sim({u"--churn-ms"_s, u"0"_s, u"--watch-pid"_s, QString::number(watched.processId())});
    QVERIFY2(sim.isStarted(), qPrintable(sim.startRun().errorOutput));
    QVERIFY(!sim.ownProcesses().isEmpty());

    watched.kill();
    // Also collects the ended child. Until then it would remain as a zombie whose id still exists,
    // and a watcher could take it for alive.
    QVERIFY(watched.waitForFinished());
    // The end of the watched process is noticed with some delay, so the list is polled until it is
    // empty.
    QTRY_VERIFY_WITH_TIMEOUT(sim.ownProcesses().isEmpty(), TestSupport::scaledTimeout(5000));
}

// Creates a QCoreApplication without a GUI, so the test runs on machines without a display.
QTEST_GUILESS_MAIN(SimulatorTest)
#include "tst_simulator.moc"
