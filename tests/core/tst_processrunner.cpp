/*
 * Tests running external programs with real child processes: how output is joined and decoded, how
 * each kind of end is reported, and that timeouts, cancels and shutdown leave nothing running.
 * Most tests write a small shell script into a temporary folder, run it and compare the result.
 * Where a process must be followed from outside, its script writes a process number to a file and
 * the test looks under /proc. Overlapping runs use the background pool or a plain thread. Tests
 * that change state of the whole process, such as signal handlers or the refusal of new runs, put
 * it back for the tests after them.
 */
#include "BackgroundTask.h"
#include "ProcessRunner.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <sys/wait.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Holds the thread it interrupts for as long as `holding` is set.
std::atomic<bool> holding{false};
// Tells the test that the handler has been entered, so the thread is no longer running its own
// code. Nothing clears it again, so another use in the same process would have to do that first.
std::atomic<bool> held{false};

// Runs on the thread the signal was sent to and spins there. The flag `holding` must be set before
// the signal is sent, or the loop ends at once and the thread goes on.
void holdThread(int)
{
    held = true;
    while (holding)
        sched_yield();
}

// The state letter of /proc/<pid>/stat: 'Z' for a child that has ended but is not reaped.
char processState(const QByteArray& pid)
{
    QFile stat(u"/proc/"_s + QString::fromLatin1(pid) + u"/stat"_s);
    // No such file means the process has been reaped or never existed; 0 is unlike any state
    // letter.
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The program name stands in brackets and may itself hold blanks and brackets, so the last
    // closing one is looked for. In "4711 (a) b) Z 1" the state is two characters after it, past
    // the blank.
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && close + 2 < line.size() ? line.at(close + 2) : char(0);
}

} // namespace

class TestProcessRunner : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the class and deleted with it. Tests need file names of their own,
    // since a leftover process number file would satisfy a wait too early.
    QTemporaryDir m_dir;

    // Returns the path to run. Data rows reuse one name, so each row's body takes the place of the
    // row before.
    QString script(const QString& name, const QString& body)
    {
        return TestSupport::writeScript(m_dir.path(), name, body);
    }

    // Whether the process whose number `pidFile` holds has ended and been reaped (by whoever its
    // parent is now).
    static bool waitUntilGone(const QString& pidFile)
    {
        // A missing file counts as failure: without it the script never got as far as starting the
        // process to be watched.
        QFile file(pidFile);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // The trailing line break from echo must go, or the path would name nothing and the
        // process would seem gone at once.
        const QByteArray pid = file.readAll().trimmed();
        // A zombie keeps its folder in /proc, so this waits for the reaping as well as for the
        // end. An empty number leaves "/proc/", which exists, so the wait runs out and gives
        // false.
        return QTest::qWaitFor([&] { return !QFile::exists(u"/proc/"_s + QString::fromLatin1(pid)); },
                               TestSupport::scaledTimeout(10000));
    }

    static int openDescriptors()
    {
        // The listing also shows the descriptor opened to read the folder itself. Both counts that
        // are compared contain it, so it cancels out.
        return int(QDir(u"/proc/self/fd"_s).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
    }

private Q_SLOTS:
    void joinsAndDecodesBothStreams_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("code");
        // The streams are joined by a line break even if the first already ends in one: "out\n",
        // "\n" and "err\n" make "out\n\nerr\n".
        QTest::newRow("a line on each stream") << u"echo out; echo err >&2"_s << u"out\n\nerr\n"_s << 0;
        QTest::newRow("standard output only") << u"printf out"_s << u"out"_s << 0;
        QTest::newRow("standard error only, failing") << u"echo err >&2; exit 3"_s << u"err\n"_s << 3;
        // An empty result is replaced by a placeholder; an exit code of 0 is kept beside it.
        QTest::newRow("nothing at all") << u"exit 0"_s << u"(no output)"_s << 0;
        QTest::newRow("invalid UTF-8 reads as replacement characters")
            << u"printf '\\377\\376'; echo err >&2"_s << u"\uFFFD\uFFFD\nerr\n"_s << 0;
        // The byte \351 would open a three-byte sequence in UTF-8, but a blank follows. Only the
        // bad byte may be replaced; the blank and the rest of the line must stay.
        QTest::newRow("a name in Latin-1 keeps its line")
            << u"printf 'Jos\\351 M\\374ller\\n'"_s << u"Jos\uFFFD M\uFFFDller\n"_s << 0;
        // \303 opens a two-byte sequence whose second byte never comes, so the decoder must still
        // report it when the stream ends.
        QTest::newRow("ends inside a sequence") << u"printf 'caf\\303'"_s << u"caf\uFFFD"_s << 0;
        QTest::newRow("non-ASCII text") << u"printf 'Jos\\303\\251'"_s << u"José"_s << 0;
        // Each line is three bytes, 300,000 in all, which is more than a pipe usually holds. A
        // read can therefore end in the middle of a character, and decoding each piece by itself
        // would damage it.
        QTest::newRow("multi-byte text across many reads")
            << u"yes 'é' | head -n 100000"_s << u"é\n"_s.repeated(100000) << 0;
        // cat ends only at the end of its input; with an inherited terminal it would wait for
        // someone to type.
        QTest::newRow("standard input is empty") << u"cat"_s << u"(no output)"_s << 0;
        // A session id equal to the script's own process id means it leads a new session. Such a
        // session has no controlling terminal unless one is given to it, so opening /dev/tty
        // fails.
        QTest::newRow("no terminal to prompt on")
            << u"[ \"$(ps -o sid= -p $$ | tr -d ' ')\" = \"$$\" ] && echo own-session; "
               "(exec 3</dev/tty) 2>/dev/null || echo no-tty"_s
            << u"own-session\nno-tty\n"_s << 0;
    }
    void joinsAndDecodesBothStreams()
    {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        QFETCH(int, code);
        const CommandResult result = ProcessRunner::runProcess(script(u"tool"_s, body), {});
        QCOMPARE(result.output, expected);
        QCOMPARE(result.exitCode, code);
    }

    void passesArgumentsWithoutAShell()
    {
        // printf repeats its format for each argument, so the brackets show where one ends and the
        // next begins. A shell in between would split the first, run the second, expand the third
        // and drop the last.
        const QString tool = script(u"args"_s, u"printf '[%s]' \"$@\""_s);
        const CommandResult result = ProcessRunner::runProcess(tool, {u"a b"_s, u"$(id)"_s, u"*"_s, u""_s});
        QCOMPARE(result.output, u"[a b][$(id)][*][]"_s);
    }

    void reportsLaunchFailures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << m_dir.filePath(u"missing"_s);
        // Only the path is set here; the test itself creates the file, without permission to
        // execute.
        QTest::newRow("not executable") << m_dir.filePath(u"plain"_s);
        QTest::newRow("a folder") << m_dir.path();
    }
    void reportsLaunchFailures()
    {
        QFile plain(m_dir.filePath(u"plain"_s));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QFETCH(QString, path);
        const CommandResult result = ProcessRunner::runProcess(path, {});
        // The program is named by its own file name: a missing pkexec is not a missing fmsadmin.
        const QString prefix = u"Failed to launch "_s + QFileInfo(path).fileName() + u": "_s;
        QVERIFY2(result.output.startsWith(prefix), qPrintable(result.output));
        // Some reason must follow the prefix, but its wording comes from the system and is not
        // compared.
        QVERIFY(result.output.size() > prefix.size());
        QCOMPARE(result.exitCode, -1);
        QCOMPARE(result.end, CommandResult::End::notLaunched);
    }

    void collectsLargeOutputOnBothStreams_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("400 kB") << qint64(400'000);
        // With the 300,000 bytes of the other stream this makes 16,028,641 characters, just below
        // the 16,777,216 of 16 MiB, so nothing is cut.
        QTest::newRow("15 MiB, under what is kept") << qint64(15 * 1024 * 1024);
    }
    void collectsLargeOutputOnBothStreams()
    {
        QFETCH(qint64, bytes);
        // Both streams are written at once, each far beyond what a pipe holds.
        const QString tool = script(
            u"big"_s,
            u"head -c %1 /dev/zero | tr '\\0' a & head -c 300000 /dev/zero | tr '\\0' b >&2; wait"_s.arg(
                bytes));
        // Reading one stream to its end before the other would hang here: the child blocks on the
        // full pipe nobody empties and so never closes the first.
        const CommandResult result = ProcessRunner::runProcess(tool, {});
        QCOMPARE(result.exitCode, 0);
        // The first stream does not end in a line break, so exactly one is put between them:
        // 400,000 + 1 + 300,000 gives 700,001.
        QCOMPARE(result.output.size(), bytes + 1 + 300'000);
        QCOMPARE(result.output.count(u'a'), bytes);
        QCOMPARE(result.output.at(bytes), u'\n');
    }

    void leavesNoChildOrDescriptorBehind()
    {
        const int before = openDescriptors();
        // So many runs make even an occasional leak show up in the count.
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(ProcessRunner::runProcess(u"/bin/true"_s, {}).exitCode, 0);
        QCOMPARE(openDescriptors(), before);
        // No child of ours is left, not even a zombie waiting to be reaped.
        QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
        // waitpid gives 0 while a child still runs and a process number for one it reaps. Only -1
        // with ECHILD means there are no children at all.
        QCOMPARE(errno, ECHILD);
    }

    void tellsSignalsFromExitCodes_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<CommandResult::End>("end");
        // This row and the next have the same number, 9, once as an exit code and once as a
        // signal; only the end tells them apart.
        QTest::newRow("exit 9") << u"exit 9"_s << 9 << CommandResult::End::exited;
        QTest::newRow("SIGKILL") << u"kill -9 $$"_s << 9 << CommandResult::End::bySignal;
        QTest::newRow("SIGTERM") << u"kill -15 $$"_s << 15 << CommandResult::End::bySignal;
    }
    void tellsSignalsFromExitCodes()
    {
        QFETCH(QString, body);
        QFETCH(int, code);
        QFETCH(CommandResult::End, end);
        const CommandResult result = ProcessRunner::runProcess(script(u"signalled"_s, body), {});
        QCOMPARE(result.exitCode, code);
        QCOMPARE(result.end, end);
    }

    void runQuietlyTellsExitStatus()
    {
        const auto ample = std::chrono::milliseconds(TestSupport::scaledTimeout(5000));
        // A quiet run leaves its output empty, without the placeholder that runProcess puts there.
        QCOMPARE(ProcessRunner::runQuietly(u"/bin/true"_s, {}, ample), (CommandResult{{}, 0}));
        QCOMPARE(ProcessRunner::runQuietly(u"/bin/false"_s, {}, ample), (CommandResult{{}, 1}));
        const CommandResult missing = ProcessRunner::runQuietly(m_dir.filePath(u"missing"_s), {}, ample);
        QCOMPARE(missing.end, CommandResult::End::notLaunched);
        QVERIFY2(missing.output.startsWith(u"Failed to launch missing: "_s), qPrintable(missing.output));
    }

    void runQuietlyGivesUpOnAHungChild()
    {
        const QString pidFile = m_dir.filePath(u"quiet.pid"_s);
        // $! is the number of the sleep, a grandchild of the test, not of the shell that is waited
        // for. Ending the shell alone would leave that sleep running for ten minutes.
        const QString hung = script(u"quiet-hung"_s, u"sleep 600 & echo $! > '%1'; wait"_s.arg(pidFile));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ProcessRunner::runQuietly(hung, {}, std::chrono::milliseconds(300)).end,
                 CommandResult::End::timedOut);
        // The bound is loose for slow machines but far below the 600 seconds the script would take
        // by itself.
        QVERIFY(clock.elapsed() < TestSupport::scaledTimeout(5000));
        // The whole group is ended, not only the child that was waited for.
        QVERIFY(waitUntilGone(pidFile));
    }

    void endsAChildThatGivesNoAnswerInTime()
    {
        const QString pidFile = m_dir.filePath(u"slow.pid"_s);
        const QString slow =
            script(u"slow"_s, u"echo partial; sleep 600 & echo $! > '%1'; wait"_s.arg(pidFile));
        QElapsedTimer clock;
        clock.start();
        const CommandResult result = ProcessRunner::runProcess(
            slow, {}, {ProcessRunner::RunKind::reads, std::chrono::milliseconds(500), {}, {}});
        QVERIFY(clock.elapsed() < TestSupport::scaledTimeout(5000));
        // The "partial" printed before the time ran out is not in the result; the message takes
        // its place. 500 ms is written as 0.5 s, while whole seconds below have no decimals.
        QCOMPARE(result.output, u"No answer in 0.5 s"_s);
        QCOMPARE(result.exitCode, -1);
        QCOMPARE(result.end, CommandResult::End::timedOut);
        QVERIFY(waitUntilGone(pidFile));
        QCOMPARE(ProcessRunner::noAnswerText(std::chrono::seconds(60)), u"No answer in 60 s"_s);
    }

    void cancelEndsTheGroupFromAnotherThread()
    {
        const QString pidFile = m_dir.filePath(u"cancelled.pid"_s);
        const QString hung = script(u"cancelled"_s, u"sleep 600 & echo $! > '%1'; wait"_s.arg(pidFile));
        // Cancelled before it starts, the run starts nothing.
        auto early = std::make_shared<ProcessRunner::RunControl>();
        // Cancelling a run that has not begun counts as having ended it, and the run that is given
        // this control afterwards reports an end by signal although no process existed.
        QCOMPARE(early->cancel(), ProcessRunner::RunControl::CancelOutcome::ended);
        const CommandResult none =
            ProcessRunner::runProcess(hung, {}, {ProcessRunner::RunKind::changes, {}, early, {}});
        QCOMPARE(none.end, CommandResult::End::bySignal);
        QVERIFY(!QFile::exists(pidFile));

        // Shared by the test and the worker's function, so it stays alive for whichever of them
        // finishes last.
        auto control = std::make_shared<ProcessRunner::RunControl>();
        QObject context;
        std::optional<CommandResult> result;
        BackgroundTask::run(
            &context,
            [hung, control] {
                return ProcessRunner::runProcess(hung, {},
                                                 {ProcessRunner::RunKind::changes, {}, control, {}});
            },
            [&](const CommandResult& r) { result = r; });
        // The shell creates the file before echo writes to it, so its existence alone could still
        // mean an empty number.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile) && QFile(pidFile).size() > 0,
                                 TestSupport::scaledTimeout(5000));
        QCOMPARE(control->cancel(), ProcessRunner::RunControl::CancelOutcome::ended);
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), TestSupport::scaledTimeout(5000));
        QCOMPARE(result->end, CommandResult::End::bySignal);
        // With an end by signal the code is the signal's number; 9 is SIGKILL, which a child
        // cannot catch or ignore.
        QCOMPARE(result->exitCode, 9);
        QVERIFY(waitUntilGone(pidFile));
        // Once reaped, the number is forgotten: a late cancel reaches nobody.
        QCOMPARE(control->cancel(), ProcessRunner::RunControl::CancelOutcome::notRunning);
    }

    void hungChildDelaysNothingElse()
    {
        QObject context;
        bool hungReturned = false;
        // No time limit is passed for this script, and the test relies on it staying in the
        // background until it is ended below.
        const QString hung = script(u"hung"_s, u"sleep 600"_s);
        BackgroundTask::run(
            &context, [hung] { return ProcessRunner::runProcess(hung, {}); },
            [&](const CommandResult&) { hungReturned = true; });
        // More quick runs than the machine has cores, all after the hung one.
        int finished = 0;
        for (int i = 0; i < 8; ++i) {
            // The result functions run on this thread while the wait below turns its event loop,
            // so the plain counter needs no lock.
            BackgroundTask::run(
                &context, [] { return ProcessRunner::runProcess(u"/bin/true"_s, {}); },
                [&](const CommandResult& r) { finished += r.exitCode == 0; });
        }
        // If the hung run held up the others, for instance by taking the only worker, the count
        // would stay short of 8 until the wait runs out.
        QTRY_COMPARE_WITH_TIMEOUT(finished, 8, TestSupport::scaledTimeout(5000));
        QVERIFY(!hungReturned);

        // Quitting ends the hung child at once.
        QElapsedTimer clock;
        clock.start();
        ProcessRunner::terminateAll();
        QTRY_VERIFY_WITH_TIMEOUT(hungReturned, TestSupport::scaledTimeout(5000));
        QVERIFY(clock.elapsed() < TestSupport::scaledTimeout(5000));
        // terminateAll also refuses new runs: even /bin/true gives -1 until allowRuns is called.
        QCOMPARE(ProcessRunner::runProcess(u"/bin/true"_s, {}).exitCode, -1);
        // Needed for the later tests too, which share this process and would have all their runs
        // refused.
        ProcessRunner::allowRuns();
        QCOMPARE(ProcessRunner::runProcess(u"/bin/true"_s, {}).exitCode, 0);
    }

    // A tool run on a terminal of its own, answered at its prompts. Each script keeps what it
    // read in "<script>.received", so the exact bytes the tool was given can be compared.
    void answersPromptsOnATerminal_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("output");   // what a parser would see
        QTest::addColumn<QString>("received"); // what the tool read, "|" between answers
        QTest::addColumn<CommandResult::End>("end");

        // A variable that was never read expands to nothing, so a script that asks only for the
        // password records "|s3cret".
        const QString keep = u"printf '%s|%s' \"$u\" \"$p\" > \"$0.received\"; "_s;
        // IFS= and -r make read keep blanks and backslashes, so the file holds what arrived and
        // not what the shell made of it.
        const QString askName = u"printf 'username (admin): '; IFS= read -r u; "_s;
        // As getpass does: echo off (throwing away what was typed ahead), then the prompt.
        const QString askPassword = u"stty -echo; printf 'password: '; IFS= read -r p; stty echo; echo; "_s;
        const QString refused = u"Authentication failed: the Admin Console name or password was refused."_s;
        // Neither the prompts nor the line breaks after the answers belong to the output; a parser
        // sees the listing from its first line.
        QTest::newRow("both prompts")
            << askName + askPassword + keep + u"echo 'Client ID User Name'; echo '1 Ann'"_s << u"s3cret"_s
            << u"Client ID User Name\n1 Ann\n"_s << u"admin|s3cret"_s << CommandResult::End::exited;
        // The prompt is visible 0.2 seconds before echo goes off, so an answer sent at first sight
        // could be thrown away or echoed. The password's leading dash and inner blank must arrive
        // unchanged.
        QTest::newRow("only the password; prompt printed before echo goes off, then flushed")
            << u"printf 'password: '; sleep 0.2; stty -echo; IFS= read -r p; stty echo; echo; "_s + keep +
                   u"echo listed"_s
            << u"- my pass"_s << u"listed\n"_s << u"|- my pass"_s << CommandResult::End::exited;
        // A tool that asks nothing must not be waited on for a prompt, and its exit keeps its own
        // kind of end although the code is 3.
        QTest::newRow("no prompt at all") << keep + u"echo listed; exit 3"_s << u"s3cret"_s << u"listed\n"_s
                                          << u"|"_s << CommandResult::End::exited;
        // read waits for a whole line, so an empty password still has to be answered with a line
        // break; without one the tool would hang.
        QTest::newRow("an empty password") << askPassword + keep + u"echo listed"_s << QString()
                                           << u"listed\n"_s << u"|"_s << CommandResult::End::exited;
        QTest::newRow("echo never turned off: the echoed answer is not output")
            << askName + u"printf 'Password:  '; IFS= read -r p; "_s + keep + u"echo listed"_s << u"s3cret"_s
            << u"listed\n"_s << u"admin|s3cret"_s << CommandResult::End::exited;
        // These prompts bypass standard output and input. They work only if the tool's terminal is
        // its controlling one, unlike in the plain runs above, where /dev/tty cannot be opened.
        QTest::newRow("prompts read from the controlling terminal")
            << u"printf 'User Name (fmsadmin) : ' >/dev/tty; IFS= read -r u "
               u"</dev/tty; "
               "stty -echo </dev/tty; printf 'password:' >/dev/tty; IFS= read -r p </dev/tty; "_s +
                   keep
            << u"s3cret"_s << u"(no output)"_s << u"admin|s3cret"_s << CommandResult::End::exited;
        // Neither "pass" nor "word: " is a prompt by itself; they must be recognised together,
        // although 0.3 seconds lie between them.
        QTest::newRow("a prompt split across two reads")
            << u"printf 'pass'; sleep 0.3; stty -echo; printf 'word: '; IFS= read -r p; "_s + keep +
                   u"echo listed"_s
            << u"s3cret"_s << u"listed\n"_s << u"|s3cret"_s << CommandResult::End::exited;
        QTest::newRow("text before a prompt is kept")
            << u"echo 'Server: vm'; "_s + askPassword + keep + u"echo listed"_s << u"s3cret"_s
            << u"Server: vm\nlisted\n"_s << u"|s3cret"_s << CommandResult::End::exited;
        // A second password prompt means the first answer was not accepted. The run stops there
        // instead of sending the same password again, and "never" is not printed.
        QTest::newRow("asked again: refused at once")
            << askPassword + keep + askPassword + u"echo never"_s << u"wrong"_s << refused << u"|wrong"_s
            << CommandResult::End::refused;
        // When the tool gave a reason of its own before asking again, that line is reported in
        // place of the general message.
        QTest::newRow("asked again after its own error line")
            << askPassword + keep + u"echo 'Error: 212 (Invalid user account and/or password)'; "_s +
                   askPassword
            << u"wrong"_s << u"Error: 212 (Invalid user account and/or password)"_s << u"|wrong"_s
            << CommandResult::End::refused;
        // Far more than a terminal buffers at once, so the output has to be read on after the last
        // answer or the tool would block.
        QTest::newRow("a huge listing after the answer")
            << askPassword + keep + u"head -c 3000000 /dev/zero | tr '\\0' a; echo"_s << u"s3cret"_s
            << u"a"_s.repeated(3'000'000) + u'\n' << u"|s3cret"_s << CommandResult::End::exited;
    }
    void answersPromptsOnATerminal()
    {
        QFETCH(QString, body);
        QFETCH(QString, password);
        QFETCH(QString, output);
        QFETCH(QString, received);
        QFETCH(CommandResult::End, end);
        const QString tool = script(u"prompted"_s, body);
        // The rows share one script name. Without this, a script that stopped before writing would
        // be judged by the answers of the row before.
        QFile::remove(tool + u".received"_s);
        ProcessRunner::RunOptions options{ProcessRunner::RunKind::reads,
                                          std::chrono::milliseconds(TestSupport::scaledTimeout(20000))};
        // Setting the answers is what gives the tool a terminal; the user name is the same for all
        // rows, which differ in the password.
        options.answers = TerminalAnswers{u"admin"_s, password};
        const CommandResult result = ProcessRunner::runProcess(tool, {}, options);
        QCOMPARE(result.output, output);
        QVERIFY2(result.end == end, qPrintable(QString::number(result.exitCode)));
        QFile kept(tool + u".received"_s);
        // Each row's script writes this file, even where nothing was asked, so a missing one means
        // the script did not get that far.
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(kept.readAll()), received);
    }

    void keepsAtMostTheOutputLimit_data()
    {
        QTest::addColumn<ProcessRunner::RunKind>("kind");
        QTest::addColumn<CommandResult::End>("end");
        // Ending a read early loses only text. A change is left to finish, since stopping it
        // halfway could leave its work half done.
        QTest::newRow("a read is ended") << ProcessRunner::RunKind::reads << CommandResult::End::outputCut;
        QTest::newRow("a change runs to its end")
            << ProcessRunner::RunKind::changes << CommandResult::End::exited;
    }
    void keepsAtMostTheOutputLimit()
    {
        QFETCH(ProcessRunner::RunKind, kind);
        QFETCH(CommandResult::End, end);
        // A read writes without end; a change writes 40 MiB and then says it is done.
        const QString body = kind == ProcessRunner::RunKind::reads
                                 ? u"yes"_s
                                 : u"head -c 41943040 /dev/zero | tr '\\0' y; echo done >&2"_s;
        const CommandResult result =
            ProcessRunner::runProcess(script(u"endless"_s, body), {},
                                      {kind, std::chrono::milliseconds(TestSupport::scaledTimeout(60000))});
        QCOMPARE(result.end, end);
        const QString note = u"\n\u2026 output cut after 16 MiB"_s;
        QVERIFY(result.output.endsWith(note));
        // The note comes on top of the limit, so the kept text is exactly the limit long, whatever
        // the kind of run.
        QCOMPARE(result.output.size(), ProcessRunner::outputLimit + note.size());
    }

    void aLostExitStatusIsAFailure()
    {
        struct sigaction ignore = {};
        // While SIGCHLD is ignored, the system discards the status of a child that ends, and
        // waiting for it fails with ECHILD.
        ignore.sa_handler = SIG_IGN;
        struct sigaction previous = {};
        QCOMPARE(::sigaction(SIGCHLD, &ignore, &previous), 0);
        // Started with SIGCHLD ignored (as a parent may leave it), children are still waited for.
        QCOMPARE(ProcessRunner::runProcess(u"/bin/false"_s, {}).exitCode, 1);
        // A code other than 1 shows that the real status was read and not replaced by a general
        // failure.
        QCOMPARE(ProcessRunner::runProcess(script(u"three"_s, u"exit 3"_s), {}).exitCode, 3);
        QCOMPARE(ProcessRunner::runQuietly(u"/bin/false"_s, {}, std::chrono::seconds(5)).exitCode, 1);

        // Ignored again while the child runs, the system takes its status away: a failure, not exit 0.
        const QString pidFile = m_dir.filePath(u"lost.pid"_s);
        // The script loops until this file exists, which holds the child alive while the test
        // changes the signal's handling under it.
        const QString go = m_dir.filePath(u"lost.go"_s);
        const QString child =
            script(u"lost"_s,
                   u"echo $$ > '%1'; while [ ! -e '%2' ]; do sleep 0.01; done; exit 0"_s.arg(pidFile, go));
        QObject context;
        std::optional<CommandResult> result;
        BackgroundTask::run(
            &context,
            [child] {
                // The last option is the name used in messages: the text compared below says
                // "tool", not the script's "lost".
                return ProcessRunner::runProcess(child, {}, {{}, {}, {}, u"tool"_s});
            },
            [&](const CommandResult& r) { result = r; });
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pidFile).size() > 0, TestSupport::scaledTimeout(5000));
        // The third argument is null so that the handling saved at the start is not overwritten;
        // that is what gets restored at the end.
        QCOMPARE(::sigaction(SIGCHLD, &ignore, nullptr), 0);
        // Opening for writing creates the file, and that alone lets the child leave its loop.
        QFile(go).open(QIODevice::WriteOnly);
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), TestSupport::scaledTimeout(5000));
        ::sigaction(SIGCHLD, &previous, nullptr);
        // The signal's handling is put back before these comparisons, since a failing one returns
        // from the test at once.
        QCOMPARE(result->end, CommandResult::End::statusLost);
        QCOMPARE(result->exitCode, -1);
        QCOMPARE(result->output, u"The exit status of tool could not be read, so it counts as a failure."_s);
    }

    void aCancelAfterTheChildEndedLeavesItsOutcome()
    {
        const QString pidFile = m_dir.filePath(u"ended.pid"_s);
        const QString go = m_dir.filePath(u"ended.go"_s);
        const QString child =
            script(u"ended"_s,
                   u"echo $$ > '%1'; while [ ! -e '%2' ]; do sleep 0.01; done; echo done"_s.arg(pidFile, go));
        struct sigaction hold = {};
        // No SA_RESTART is set, so a system call interrupted in the runner may fail with EINTR
        // once the handler returns, and the run has to carry on from there.
        hold.sa_handler = holdThread;
        struct sigaction previous = {};
        QCOMPARE(::sigaction(SIGUSR2, &hold, &previous), 0);

        auto control = std::make_shared<ProcessRunner::RunControl>();
        CommandResult result;
        // A plain thread and not the pool, because pthread_kill needs the handle of the very
        // thread that does the run. The result is read only after the join, so it needs no lock.
        std::thread runner([&] { result = ProcessRunner::runProcess(child, {}, {{}, {}, control}); });
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pidFile).size() > 0, TestSupport::scaledTimeout(5000));
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pid = file.readAll().trimmed();
        // The runner is kept from reaping while the child ends: it is over, not yet reaped.
        holding = true;
        ::pthread_kill(runner.native_handle(), SIGUSR2);
        // The child may be let go only once the runner is held; otherwise the runner could reap it
        // before the test sees it as a zombie.
        QTRY_VERIFY_WITH_TIMEOUT(held.load(), TestSupport::scaledTimeout(5000));
        QFile(go).open(QIODevice::WriteOnly);
        QTRY_COMPARE_WITH_TIMEOUT(processState(pid), 'Z', TestSupport::scaledTimeout(5000));
        // The process number is still taken at this point, so signalling it would succeed without
        // effect. The cancel has to notice that the child is over, or it would claim an end it did
        // not cause.
        QCOMPARE(control->cancel(), ProcessRunner::RunControl::CancelOutcome::notRunning);
        // Must come before the join: the runner spins in the handler until this is cleared, and
        // the join would wait for ever.
        holding = false;
        runner.join();
        ::sigaction(SIGUSR2, &previous, nullptr);
        // The late cancel must not turn a normal end into one by signal, nor lose the output.
        QCOMPARE(result.end, CommandResult::End::exited);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.output, u"done\n"_s);
    }

    void dropsResultForDestroyedContext_data()
    {
        QTest::addColumn<bool>("contextDestroyed");
        // The living context shows that the same wait would have seen a delivery.
        QTest::newRow("context alive") << false;
        QTest::newRow("context destroyed") << true;
    }
    void dropsResultForDestroyedContext()
    {
        QFETCH(bool, contextDestroyed);
        bool delivered = false;
        // Held by a pointer so that it can be destroyed in the middle of the test, while the work
        // is still running.
        auto context = std::make_unique<QObject>();
        // The work refers to this by reference, so the test must not return before the work has
        // released it.
        QSemaphore workEnded;
        BackgroundTask::run(
            context.get(),
            [&workEnded] {
                // The 0.2 seconds leave time to destroy the context before the work ends, so that
                // the result finds it gone.
                CommandResult result = ProcessRunner::runProcess(u"/bin/sleep"_s, {u"0.2"_s});
                workEnded.release();
                return result;
            },
            [&](const CommandResult&) { delivered = true; });
        if (contextDestroyed)
            context.reset();
        // Once the work has ended and its result was handed over, whatever was posted is delivered.
        QVERIFY(workEnded.tryAcquire(1, TestSupport::scaledTimeout(10000)));
        // The semaphore is released before the work returns, so it says nothing about the handing
        // over of the result. Waiting for the pool covers that last stretch.
        QVERIFY(BackgroundTask::pool()->waitForDone(TestSupport::scaledTimeout(10000)));
        // Nothing has turned the event loop since the start, so a posted result is delivered here,
        // on this thread, before the flag is compared.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(delivered, !contextDestroyed);
    }
};

// Provides a QCoreApplication, so there is an event loop for the background results but no need
// for a display.
QTEST_GUILESS_MAIN(TestProcessRunner)
#include "tst_processrunner.moc"
