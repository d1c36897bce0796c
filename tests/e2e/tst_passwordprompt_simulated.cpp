// The Admin Console password given to the simulated fmsadmin at its own prompt, through the real
// runner and the real controller: what the tool was asked and given, what a parser sees, and what
// any other account of the machine could read from the command lines while they run.

#include "FmsadminTask.h"
#include "ServerController.h"
#include "Simulation.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// Both tests share one simulation, which init() puts back before each data row. The first runs the
// tool directly through FmsadminTask and compares outputs; the second drives a ServerController
// through a wrapper script that records how it was called.
class PasswordPromptTest : public QObject {
    Q_OBJECT

private:
    int timeout() const { return TestSupport::scaledTimeout(10000); }

    // The command lines every fmsadmin the program started was run with, as /proc showed them.
    QStringList commandLinesSeen() const
    {
        QFile file(m_commandLines);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        // One run of the wrapper is one line, its arguments separated by NUL bytes as /proc gives
        // them; they become spaces so that a line can be searched and printed.
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                lines << QString::fromUtf8(QByteArray(line).replace('\0', ' '));
        }
        return lines;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Simulation> m_sim;
    PlatformTools m_tools;
    QString m_wrapper;
    QString m_commandLines;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
        QCoreApplication::setApplicationName(u"VantorelPromptTests"_s);
        TestSupport::useTemporarySettings(m_dir);
        m_sim = std::make_unique<Simulation>();
        QVERIFY2(m_sim->isStarted(), qPrintable(m_sim->startRun().errorOutput));
        qputenv(toolsDirVariable, m_sim->folder().toUtf8());
        m_tools = PlatformTools::forThisSystem();
        // The process id keeps two runs at the same time from sharing a keyring item.
        m_tools.credentialService =
            u"com.brindlewick.vantorel.prompt."_s + QString::number(QCoreApplication::applicationPid());
        // Each fmsadmin the program starts first keeps its own command line, as any account could
        // read it, then becomes the simulation's fmsadmin with the same arguments and terminal.
        m_commandLines = m_dir.filePath(u"command-lines"_s);
        // $$ is the shell itself, whose arguments are those the tool gets. The echo ends the
        // record and >> adds it to earlier ones. exec replaces the shell within the same process,
        // so the tool prompts on the terminal the shell was given, and "$@" keeps arguments with
        // spaces whole.
        m_wrapper =
            TestSupport::writeScript(m_dir.path(), u"fmsadmin"_s,
                                     u"cat /proc/$$/cmdline >> '%1'; echo >> '%1'; exec '%2' \"$@\""_s.arg(
                                         m_commandLines, m_sim->fmsadminPath()));
    }

    void init()
    {
        // Runs before each data row, so the closed database, the stopped server and the journal of
        // one row don't reach the next, whose counts rely on that.
        QVERIFY(m_sim->reset());
        QCOMPARE(m_sim->launcher(u"prompts"_s, {u"on"_s}).exitCode, 0);
    }

    void cleanupTestCase()
    {
        QVERIFY(m_sim->stop());
        qunsetenv(toolsDirVariable);
    }

    void signsInThroughTheRunner_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<bool>("onCommandLine");
        QTest::addColumn<bool>("toolPrompts");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("output"); // when not listed
        QTest::addColumn<CommandResult::End>("end");
        // Two ways to fail: this text goes with End::refused, when the run is cut short as the
        // tool asks again; the next is the tool's own error, after which it exits by itself.
        const QString refused = u"Authentication failed: the Admin Console name or password was refused."_s;
        const QString invalid = u"Error: 212 (Invalid user account and/or password; please try again)\n"_s;
        using End = CommandResult::End;
        QTest::newRow("asked for the name and the password")
            << QString() << true << false << true << true << QString() << End::exited;
        QTest::newRow("asked for the password only")
            << u"admin"_s << true << false << true << true << QString() << End::exited;
        QTest::newRow("a wrong password: asked again, refused at once")
            << u"admin"_s << false << false << true << false << refused << End::refused;
        QTest::newRow("on the command line, as the user may choose")
            << u"admin"_s << true << true << true << true << QString() << End::exited;
        // With no question to answer, the password doesn't reach the tool, and its own error comes
        // through unchanged.
        QTest::newRow("a tool that never prompts, without the fallback")
            << u"admin"_s << true << false << false << false << invalid << End::exited;
        QTest::newRow("a tool that never prompts, with the fallback")
            << u"admin"_s << true << true << false << true << QString() << End::exited;
    }
    void signsInThroughTheRunner()
    {
        QFETCH(QString, username);
        QFETCH(bool, rightPassword);
        QFETCH(bool, onCommandLine);
        QFETCH(bool, toolPrompts);
        QFETCH(bool, listed);
        QFETCH(QString, output);
        QFETCH(CommandResult::End, end);
        QCOMPARE(m_sim->launcher(u"prompts"_s, {toolPrompts ? u"on"_s : u"off"_s}).exitCode, 0);
        const FmsadminCredentials credentials{username, rightPassword ? m_sim->password() : u"wrong"_s,
                                              onCommandLine};
        const CommandResult result =
            FmsadminTask::runNow(m_sim->fmsadminPath(), FmsadminCommands::listClients(credentials),
                                 {ProcessRunner::RunKind::reads, std::chrono::milliseconds(timeout())});
        // A parser sees exactly what the tool prints when given everything on its line.
        const QString expected =
            listed
                ? m_sim->fmsadmin(QStringList{u"LIST"_s, u"CLIENTS"_s, u"-y"_s} + m_sim->credentials()).output
                : output;
        QCOMPARE(result.output, expected);
        QCOMPARE(result.end, end);
        QVERIFY(!result.output.contains(m_sim->password()));
        // The tool was given the name it asked for, or the one on its line.
        const QList<QJsonObject> journal = m_sim->journal();
        // The first entry is the run under test, the second the reference listing, made only when
        // listed is true: two for a right password, one for the wrong one. A tool that had neither
        // a prompt nor a password on its line is left out.
        if (toolPrompts || onCommandLine) {
            QVERIFY(!journal.isEmpty());
            QCOMPARE(journal.first().value(u"user"_s).toString(), m_sim->user());
            QCOMPARE(journal.size(), listed ? 2 : 1);
        }
    }

    void noPasswordOnAnyCommandLine_data()
    {
        QTest::addColumn<bool>("onCommandLine");
        // The second row checks the recording as well: there the password has to show up, which
        // proves that its absence in the first means something.
        QTest::newRow("by prompt") << false;
        QTest::newRow("on the command line, as the user may choose") << true;
    }
    void noPasswordOnAnyCommandLine()
    {
        QFETCH(bool, onCommandLine);
        // init() resets the simulation but neither the recorded lines nor the settings; those of
        // the previous row would otherwise mix with this row's.
        QFile::remove(m_commandLines);
        QSettings().clear();
        auto controller = std::make_unique<ServerController>(m_tools);
        controller->setFmsadminPath(m_wrapper);
        controller->setPasswordOnCommandLine(onCommandLine);
        controller->setUsername(m_sim->user());
        controller->setPassword(m_sim->password());
        QStringList logs;
        // Keeps each state of the log, not just the last, so a password shown for a moment is
        // found too.
        connect(controller.get(), &ServerController::logChanged, this, [&] { logs << controller->log(); });

        // A refresh with every listing, a database closed, the server stopped.
        controller->setWatchDatabases(true);
        // Watching is switched on first so that this refresh brings the list as well as the count;
        // both have to reach the simulation's five.
        controller->refreshStatus();
        QTRY_VERIFY2_WITH_TIMEOUT(controller->databaseCount() == 5 && controller->databases().size() == 5,
                                  qPrintable(commandLinesSeen().join(u'\n') + u'\n' +
                                             controller->databaseCountError().value_or(QString()) + u'\n' +
                                             controller->log()),
                                  timeout());
        // The call returns before the tool is done; the wait keeps the stop from being asked for
        // while the database is still closing.
        controller->closeDatabase(u"2"_s, {}, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->busyDatabaseID(), timeout());
        controller->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!controller->isBusy(), timeout());
        QVERIFY2(logs.last().startsWith(u"$ fmsadmin STOP SERVER -y -u admin"_s), qPrintable(logs.last()));
        QCOMPARE(m_sim->state().value(u"databaseServer"_s).toBool(), false);

        const QStringList lines = commandLinesSeen();
        // Without a minimum, the loop below would pass on an empty list.
        QVERIFY(lines.size() >= 5);
        // Equality works both ways: by prompt no line may hold the password, with the fallback
        // each one must.
        for (const QString& line : lines)
            QCOMPARE(line.contains(m_sim->password()), onCommandLine);
        for (const QString& log : logs)
            QVERIFY2(!log.contains(m_sim->password()), qPrintable(log));
        QFile settings(QSettings().fileName());
        if (settings.open(QIODevice::ReadOnly))
            QVERIFY(!settings.readAll().contains(m_sim->password().toUtf8()));

        controller->setPassword({});
        // Saving the empty password clears the test's keyring item; the wait lets that finish
        // before the controller is destroyed.
        controller->savePasswordNow();
        QTRY_VERIFY_WITH_TIMEOUT(!controller->isSavingPassword(), timeout());
    }
};

QTEST_GUILESS_MAIN(PasswordPromptTest)
#include "tst_passwordprompt_simulated.moc"
