// vantorel-check run for real against the simulated FileMaker Server: each state, the thresholds,
// each format's exact output read back by a reader of that format, a hung tool, failing listings,
// the credentials file and the credential store. No output of any run may hold a password.

#include "BuildInfo.h"
#include "PlatformTools.h"
#include "PrivateKeyring.h"
#include "Simulation.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Starts the built check program as a child process, with an environment that points it at
// simulated tools and a private settings folder, and compares its output and exit code. One
// simulation is shared by the tests and reset before each of them, while tests that need a
// misbehaving tool write a shell script and use its folder instead. Apart from the wrapper test,
// the runs go through one helper that also searches the output for passwords and checks the plugin
// line, so breaking either rule fails whichever test is running. Durations differ between runs and
// are replaced by fixed letters before whole texts are compared.
const QString fileOnlyPassword = u"only=in the file"_s;
// The test stores a password under this service name and the program then has to find it, so both
// sides must use the same string.
const QString keyringService = u"com.brindlewick.vantorel.fmsadmin"_s;

struct Run {
    QString output;
    QString errorOutput;
    // Stays -1 when the program crashed or did not end in time, a value that no test expects.
    int exitCode = -1;
    // Wall time from just before the start until the program has ended. It stays 0 when the
    // program did not end in time.
    qint64 elapsedMs = 0;
};

// The grammar of a monitoring plugin's line, one rule per part.
struct GrammarRule {
    // Opens the failure message, so that it says which rule was broken.
    const char* part;
    QRegularExpression pattern;
};

const QList<GrammarRule>& pluginGrammar()
{
    // The rules are used by index: the first matches the whole output including its line break,
    // the second a single datum. In 'clients'=4;3;10;0 the value is 4, the warning range 3, the
    // critical range 10 and the minimum 0.
    static const QList<GrammarRule> rules{
        {"one line: service, state, text, optional performance data",
         QRegularExpression(u"^FMS (OK|WARNING|CRITICAL|UNKNOWN) - [^|\\n]+?( \\| [^|\\n]+)?\\n$"_s)},
        {"performance datum: 'label'=value[unit];[warn];[crit];[min][;max]",
         QRegularExpression(
             u"^'[^'=]+'=-?[0-9.]+(s|ms|us|%|B|KB|MB|TB|c)?;[0-9:~@.-]*;[0-9:~@.-]*;(-?[0-9.]+)?"
             "(;-?[0-9.]+)?$"_s)},
    };
    return rules;
}

// Why `line` breaks the plugin grammar or disagrees with `exitCode`; empty when it does not.
QString pluginGrammarProblem(const QString& line, int exitCode)
{
    const QRegularExpressionMatch match = pluginGrammar()[0].pattern.match(line);
    if (!match.hasMatch())
        return QString::fromLatin1(pluginGrammar()[0].part) + u": "_s + line;
    // A state's position in this list is its exit code, so WARNING together with exit code 2 is
    // reported. The first rule lets only these four words through, so the search always finds one.
    const QStringList states{u"OK"_s, u"WARNING"_s, u"CRITICAL"_s, u"UNKNOWN"_s};
    if (states.indexOf(match.captured(1)) != exitCode)
        return u"state %1 with exit code %2"_s.arg(match.captured(1)).arg(exitCode);
    // The first rule allows no bar in the text part, so the first one found starts the performance
    // data. Without a bar there is nothing more to check.
    const qsizetype bar = line.indexOf(u" | "_s);
    if (bar >= 0) {
        // The 3 skips the bar and the spaces around it, and trimming drops the line break. Data
        // are separated by spaces, so a label containing a space would be cut in two and fail the
        // rule.
        for (const QString& datum : line.mid(bar + 3).trimmed().split(u' ')) {
            if (!pluginGrammar()[1].pattern.match(datum).hasMatch())
                return QString::fromLatin1(pluginGrammar()[1].part) + u": "_s + datum;
        }
    }
    return {};
}

// The parts that change from run to run: the time taken.
QString withoutTimes(QString text)
{
    // Exactly three decimals are required: 'time'=0.042s becomes 'time'=Ts, while a time printed
    // with other precision stays and makes the comparison fail.
    text.replace(QRegularExpression(u"'time'=[0-9]+\\.[0-9]{3}s"_s), u"'time'=Ts"_s);
    // Digits must follow the name, so the HELP and TYPE lines of the same metric are left as they
    // are.
    text.replace(QRegularExpression(u"vantorel_check_duration_seconds [0-9]+\\.[0-9]{3}\\n"_s),
                 u"vantorel_check_duration_seconds D\n"_s);
    return text;
}

// Whether `pid` still runs (a zombie has ended: only its entry is left).
bool alive(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The command name stands in parentheses and may itself contain spaces or parentheses, so the
    // search starts from the end. In "123 (sleep) S 1" the state letter is two characters after
    // the closing parenthesis.
    const qsizetype close = line.lastIndexOf(')');
    // A line without a parenthesis counts as running, so a test waiting for a process to end fails
    // on it and does not pass by mistake.
    return close < 0 || line.mid(close + 2, 1) != "Z";
}

// A file that cannot be opened gives an empty list. Callers that loop over the result then check
// nothing, which suits the scripts that record no pids.
QList<qint64> pidsIn(const QString& path)
{
    QList<qint64> pids;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                pids << line.trimmed().toLongLong();
        }
    }
    return pids;
}

// Builds the complete expected text. For "stopped" the line of that state gets 1 and the other
// three get 0. The figures are empty where no counts could be read, and D is the letter that
// withoutTimes() puts in for the duration.
QString prometheusText(const QString& state, const QString& figures, bool up)
{
    QString states;
    for (const QString& name : {u"running"_s, u"stopped"_s, u"service_offline"_s, u"unknown"_s})
        states += u"vantorel_server_state{state=\"%1\"} %2\n"_s.arg(name, name == state ? u"1"_s : u"0"_s);
    // This first metric is about the check and not about the server: a stopped server still gives
    // 1, while a failed process check gives 0.
    return u"# HELP vantorel_up Whether the check met no error (1) or could not read all it reads (0).\n"
           "# TYPE vantorel_up gauge\n"
           "vantorel_up "_s +
           (up ? u"1"_s : u"0"_s) +
           u"\n# HELP vantorel_server_state The Database Server's state: 1 for the state it is in, 0 for the "
           "others.\n"
           "# TYPE vantorel_server_state gauge\n"_s +
           states + figures +
           u"# HELP vantorel_check_duration_seconds How long the check took.\n"
           "# TYPE vantorel_check_duration_seconds gauge\n"
           "vantorel_check_duration_seconds D\n"_s;
}

// These are the counts of the simulation after a reset, 4 clients and 5 databases that are all
// normal. They have to change together with its data.
const QString runningFigures = u"# HELP vantorel_clients Clients connected to the Database Server.\n"
                               "# TYPE vantorel_clients gauge\n"
                               "vantorel_clients 4\n"
                               "# HELP vantorel_databases Hosted databases by status.\n"
                               "# TYPE vantorel_databases gauge\n"
                               "vantorel_databases{status=\"normal\"} 5\n"
                               "vantorel_databases{status=\"paused\"} 0\n"
                               "vantorel_databases{status=\"closed\"} 0\n"
                               "vantorel_databases{status=\"other\"} 0\n"_s;

} // namespace

// Slots ending in _data are not tests: QTest calls them to fill the table of the test with the
// same name, whose rows it then runs one by one.
class CheckProgramTest : public QObject {
    Q_OBJECT

private:
    // Declared first and therefore destroyed last, so the files in it outlast the simulation.
    QTemporaryDir m_dir;
    std::unique_ptr<Simulation> m_sim;
    QString m_credentials; // the simulation's account, mode 0600
    // Stays false when no private keyring could be started. Only the credential store test depends
    // on it.
    bool m_keyring = false;

    QString configHome() const { return m_dir.filePath(u"config"_s); }

    // Returns an empty path when the file cannot be opened for writing.
    QString writeCredentials(const QString& name, const QString& user, const QString& password, mode_t mode)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write((u"user="_s + user + u"\npassword="_s + password + u'\n').toUtf8());
        // Closing the file first writes its content out. The mode is then set explicitly, because
        // the one a new file gets depends on the umask.
        file.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }

    // A tools folder of the test's own holding `name` as a shell script.
    QString toolsWith(const QString& folder, const QString& name, const QString& body)
    {
        // Callers pass a folder name of their own, so scripts of different tests and rows do not
        // mix.
        const QString dir = m_dir.filePath(folder);
        QDir().mkpath(dir);
        TestSupport::writeScript(dir, name, body);
        return dir;
    }

    // Runs the real program with the simulation's tools (or `toolsDir`), a settings folder of
    // the test's own and no display, and checks what every run must hold to: no password in any
    // output, and in the plugin format a line of the plugin grammar.
    Run check(const QStringList& arguments, const QString& toolsDir = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(toolsDirVariable),
                           toolsDir.isEmpty() ? m_sim->folder() : toolsDir);
        environment.insert(u"XDG_CONFIG_HOME"_s, configHome());
        environment.remove(u"DISPLAY"_s);
        process.setProcessEnvironment(environment);
        // A program that asked for input would read the end of the file at once and not wait at a
        // terminal.
        process.setStandardInputFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start(QStringLiteral(VANTOREL_CHECK_PROGRAM), arguments);
        Run run;
        // On a time-out the child is killed and waited for, so that the QProcess is not destroyed
        // while it still runs. The result returned early has no output and skips the checks below.
        if (!process.waitForFinished(TestSupport::scaledTimeout(30000))) {
            process.kill();
            process.waitForFinished();
            run.errorOutput = u"no answer"_s;
            return run;
        }
        run.elapsedMs = clock.elapsed();
        run.output = QString::fromUtf8(process.readAllStandardOutput());
        run.errorOutput = QString::fromUtf8(process.readAllStandardError());
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;

        // Both passwords are searched for in both channels, whichever of them the run was given.
        // The failure is recorded through qFail() because the QVERIFY and QFAIL macros return
        // without a value, which a function returning a Run cannot do.
        for (const QString& secret : {m_sim->password(), fileOnlyPassword}) {
            if (run.output.contains(secret) || run.errorOutput.contains(secret))
                QTest::qFail("A password appears in the output", __FILE__, __LINE__);
        }
        // Without the option the index is -1 and the plugin format applies. value() gives an empty
        // string when the option comes last, so nothing is read past the end. Runs that write to a
        // file or print the version or the help have no plugin line to check.
        const qsizetype format = arguments.indexOf(u"--format"_s);
        if ((format < 0 || arguments.value(format + 1) == u"nagios") && !arguments.contains(u"--output"_s) &&
            !arguments.contains(u"-V"_s) && !arguments.contains(u"--help"_s)) {
            const QString problem = pluginGrammarProblem(run.output, run.exitCode);
            if (!problem.isEmpty())
                QTest::qFail(qPrintable(u"Not a plugin line: "_s + problem), __FILE__, __LINE__);
        }
        return run;
    }

    // The metrics as a Prometheus reader parses them.
    void verifyPromtoolReads(const QString& text)
    {
        const QString promtool = QStandardPaths::findExecutable(u"promtool"_s);
        if (promtool.isEmpty()) {
            // A missing reader is an error only where CI is set to true. Elsewhere the test warns
            // and goes on.
            if (qEnvironmentVariable("CI") == u"true")
                QFAIL("promtool (Debian package prometheus) is missing");
            qWarning("promtool is missing: the metrics are not read back");
            return;
        }
        QProcess promtoolRun;
        promtoolRun.start(promtool, {u"check"_s, u"metrics"_s});
        promtoolRun.write(text.toUtf8());
        // Closing the channel marks the end of the metrics. Without it promtool would keep waiting
        // for more input until the time-out.
        promtoolRun.closeWriteChannel();
        QVERIFY(promtoolRun.waitForFinished(TestSupport::scaledTimeout(30000)));
        QVERIFY2(promtoolRun.exitCode() == 0, promtoolRun.readAll().constData());
    }

    // Anything that is not a JSON object gives an empty one, so the callers' comparisons fail on
    // the absent members.
    static QJsonObject jsonOf(const Run& run)
    {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(run.output.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return {};
        return document.object();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The simulation has to exist before the credentials file is written, since it supplies
        // the user and the password.
        m_sim = std::make_unique<Simulation>();
        QVERIFY2(m_sim->isStarted(), qPrintable(m_sim->startRun().errorOutput));
        m_credentials = writeCredentials(u"credentials"_s, m_sim->user(), m_sim->password(), 0600);
        // The result is kept and not verified, so that the other tests still run on a system
        // without a keyring.
        m_keyring = PrivateKeyring::start();
    }

    void init()
    {
        // Undoes what the previous test or row did to the server, such as stopping it or pausing a
        // database.
        QVERIFY(m_sim->reset());
        // The credential store test writes a settings file here. Left in place, it would give
        // later runs a user name they are not meant to have.
        QDir(configHome()).removeRecursively();
    }

    void reportsEachStateInEachFormat_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("nagios");
        QTest::addColumn<QString>("prometheus");
        QTest::addColumn<QString>("state");

        QTest::newRow("running")
            << QString() << 0
            << u"FMS OK - Database Server running, 4 connected clients, 5 hosted databases (5 normal) | "
               "'clients'=4;;;0 'databases'=5;;;0 'databases_normal'=5;;;0 'databases_paused'=0;;;0 "
               "'databases_closed'=0;;;0 'time'=Ts;;;0\n"_s
            << prometheusText(u"running"_s, runningFigures, true) << u"running"_s;
        // A server that is not running has no clients or databases to report, so the time is the
        // only datum left. The check itself met no error, hence CRITICAL and not UNKNOWN, and 1
        // for the metric that says so.
        QTest::newRow("stopped") << u"STOP SERVER"_s << 2
                                 << u"FMS CRITICAL - Database Server stopped | 'time'=Ts;;;0\n"_s
                                 << prometheusText(u"stopped"_s, {}, true) << u"stopped"_s;
        QTest::newRow("service offline")
            << u"stop service"_s << 2
            << u"FMS CRITICAL - FileMaker Server service offline | 'time'=Ts;;;0\n"_s
            << prometheusText(u"service_offline"_s, {}, true) << u"service_offline"_s;
    }

    void reportsEachStateInEachFormat()
    {
        QFETCH(QString, change);
        QFETCH(int, exitCode);
        QFETCH(QString, nagios);
        QFETCH(QString, prometheus);
        QFETCH(QString, state);
        if (change == u"STOP SERVER")
            QCOMPARE(
                m_sim->fmsadmin(QStringList{u"STOP"_s, u"SERVER"_s, u"-y"_s} + m_sim->credentials()).exitCode,
                0);
        // This ends the whole service, whereas the change above ends only the Database Server. The
        // program has to tell the two states apart.
        if (change == u"stop service")
            QCOMPARE(m_sim->tool(u"pkexec"_s, {u"/usr/bin/systemctl"_s, u"stop"_s, u"fmshelper"_s}).exitCode,
                     0);

        const Run plugin = check({u"--credentials"_s, m_credentials});
        QCOMPARE(withoutTimes(plugin.output), nagios);
        QCOMPARE(plugin.exitCode, exitCode);

        const Run metrics = check({u"--credentials"_s, m_credentials, u"--format"_s, u"prometheus"_s});
        QCOMPARE(withoutTimes(metrics.output), prometheus);
        QCOMPARE(metrics.exitCode, exitCode);
        verifyPromtoolReads(metrics.output);

        const Run json = check({u"--format"_s, u"json"_s, u"--credentials"_s, m_credentials});
        QCOMPARE(json.exitCode, exitCode);
        // The members that depend on the clock are taken out and checked by range. What is left is
        // compared as a whole, so a member that is added or dropped later also fails the test.
        QJsonObject object = jsonOf(json);
        const QDateTime checkedAt =
            QDateTime::fromString(object.take(u"checked_at"_s).toString(), Qt::ISODate);
        QVERIFY(checkedAt.isValid());
        QVERIFY(qAbs(checkedAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        QVERIFY(object.take(u"duration_seconds"_s).toDouble() > 0);
        const bool running = state == u"running";
        // A default QJsonValue is null. Counts that were not read must therefore be present as
        // null, and neither left out nor given as 0.
        const QJsonObject expected{
            {u"version"_s, QString::fromLatin1(BuildInfo::version)},
            {u"state"_s, state},
            {u"result"_s, running ? u"OK"_s : u"CRITICAL"_s},
            {u"exit_code"_s, exitCode},
            {u"clients"_s, running ? QJsonValue(4) : QJsonValue()},
            {u"databases"_s, running ? QJsonValue(5) : QJsonValue()},
            {u"databases_by_status"_s,
             running ? QJsonValue(
                           QJsonObject{{u"normal"_s, 5}, {u"paused"_s, 0}, {u"closed"_s, 0}, {u"other"_s, 0}})
                     : QJsonValue()},
            {u"errors"_s, QJsonArray()},
            {u"note"_s, QJsonValue()},
        };
        QCOMPARE(object, expected);
    }

    void countsDatabasesByState()
    {
        // Starts from 5 normal databases: pausing one and closing another leaves 3 normal, while
        // the total stays 5 because closed ones still count.
        QCOMPARE(m_sim->fmsadmin(QStringList{u"PAUSE"_s, u"2"_s, u"-y"_s} + m_sim->credentials()).exitCode,
                 0);
        QCOMPARE(m_sim->fmsadmin(QStringList{u"CLOSE"_s, u"3"_s, u"-y"_s} + m_sim->credentials()).exitCode,
                 0);
        const Run plugin = check({u"--credentials"_s, m_credentials});
        QVERIFY2(plugin.output.contains(u"5 hosted databases (3 normal, 1 paused, 1 closed)"_s),
                 qPrintable(plugin.output));
        QVERIFY(plugin.output.contains(u"'databases_paused'=1;;;0 'databases_closed'=1;;;0"_s));
    }

    void thresholdsOnClients_data()
    {
        QTest::addColumn<QStringList>("thresholds");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("perfData");

        // The simulation has 4 clients.
        QTest::newRow("none") << QStringList{} << 0 << u"'clients'=4;;;0"_s;
        // A bare number stands for the range from 0 to that number, and a value outside the range
        // raises the alert. The 4 clients lie within 0 to 10 here, but outside 0 to 3 in the next
        // row.
        QTest::newRow("within warning") << QStringList{u"-w"_s, u"10"_s} << 0 << u"'clients'=4;10;;0"_s;
        QTest::newRow("over warning") << QStringList{u"-w"_s, u"3"_s} << 1 << u"'clients'=4;3;;0"_s;
        QTest::newRow("over critical") << QStringList{u"-c"_s, u"3"_s} << 2 << u"'clients'=4;;3;0"_s;
        QTest::newRow("over warning only")
            << QStringList{u"-w"_s, u"3"_s, u"-c"_s, u"10"_s} << 1 << u"'clients'=4;3;10;0"_s;
        // 4 is outside both 0 to 2 and 0 to 3, and the more severe result decides the exit code.
        QTest::newRow("critical wins")
            << QStringList{u"-w"_s, u"2"_s, u"-c"_s, u"3"_s} << 2 << u"'clients'=4;2;3;0"_s;
        // An open end means no upper limit: 4 lies below 5 and alerts, while in the next row it
        // equals the start, which still belongs to the range.
        QTest::newRow("below start") << QStringList{u"-w"_s, u"5:"_s} << 1 << u"'clients'=4;5:;;0"_s;
        QTest::newRow("at start") << QStringList{u"-w"_s, u"4:"_s} << 0 << u"'clients'=4;4:;;0"_s;
        // The tilde removes the lower limit, so only values above 3 alert. With an end of 4 in the
        // next row, the value 4 does not.
        QTest::newRow("above end, minus infinity")
            << QStringList{u"-c"_s, u"~:3"_s} << 2 << u"'clients'=4;;~:3;0"_s;
        QTest::newRow("at end, minus infinity")
            << QStringList{u"-c"_s, u"~:4"_s} << 0 << u"'clients'=4;;~:4;0"_s;
        QTest::newRow("outside both ends")
            << QStringList{u"-w"_s, u"10:20"_s} << 1 << u"'clients'=4;10:20;;0"_s;
        // The at sign turns the range round, so that values inside it alert, the ends included: 4
        // is inside 4 to 10 but outside 5 to 10.
        QTest::newRow("inside, at") << QStringList{u"-c"_s, u"@4:10"_s} << 2 << u"'clients'=4;;@4:10;0"_s;
        QTest::newRow("outside, at") << QStringList{u"-c"_s, u"@5:10"_s} << 0 << u"'clients'=4;;@5:10;0"_s;
        QTest::newRow("compact short option") << QStringList{u"-w3"_s} << 1 << u"'clients'=4;3;;0"_s;
    }

    void thresholdsOnClients()
    {
        QFETCH(QStringList, thresholds);
        QFETCH(int, exitCode);
        QFETCH(QString, perfData);
        // The bar in front and the space behind pin the clients down as the first datum, with the
        // ranges repeated exactly as they were given.
        const Run run = check(QStringList{u"--credentials"_s, m_credentials} + thresholds);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.output.contains(u" | "_s + perfData + u' '), qPrintable(run.output));
    }

    void unknownWhenTheProcessCheckFails_data()
    {
        QTest::addColumn<QString>("pgrep");
        QTest::addColumn<QString>("reason");

        // The interpreter does not exist, so the file is found but cannot be executed.
        QTest::newRow("cannot start") << u"#!/nonexistent/interpreter\n"_s << u"Failed to launch pgrep"_s;
        QTest::newRow("fails") << u"echo 'pgrep: cannot read /proc' >&2\nexit 3\n"_s
                               << u"exit code 3: pgrep: cannot read /proc"_s;
        QTest::newRow("killed") << u"kill -9 $$\n"_s << u"ended by signal 9"_s;
        // The shell notes its own pid and then becomes the sleep through exec. The recorded number
        // is therefore that of the process that hangs.
        QTest::newRow("hangs") << u"echo $$ >> \"$(dirname \"$0\")/pids\"\nexec sleep 600\n"_s
                               << u"No answer in"_s;
    }

    void unknownWhenTheProcessCheckFails()
    {
        QFETCH(QString, pgrep);
        QFETCH(QString, reason);
        // The folder is named after the row, "cannot start" giving "cannot-start", so each row has
        // a pgrep of its own.
        const QString tools =
            toolsWith(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'), u"pgrep"_s, pgrep);
        if (pgrep.startsWith(u"#!"_s)) { // a whole file of its own, not a shell script's body
            QFile file(tools + u"/pgrep"_s);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(pgrep.toUtf8());
        }
        const Run run = check({u"-t"_s, u"2"_s, u"--credentials"_s, m_credentials}, tools);
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.output.startsWith(u"FMS UNKNOWN - Database Server state unknown; The process check ("_s +
                                       tools + u"/pgrep -x fmshelper) failed: "_s),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(reason), qPrintable(run.output));
        // The run is given 2 s, and the wider limit leaves room for starting and ending the
        // processes.
        QVERIFY(run.elapsedMs < TestSupport::scaledTimeout(5000));
        // Only the hanging script records a pid, so for the other rows the loop has nothing to do.
        // The check is repeated because a killed process may take a moment to disappear.
        for (const qint64 pid : pidsIn(tools + u"/pids"_s))
            QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), TestSupport::scaledTimeout(3000));

        const Run metrics = check({u"-t"_s, u"2"_s, u"--format"_s, u"prometheus"_s}, tools);
        QCOMPARE(withoutTimes(metrics.output), prometheusText(u"unknown"_s, {}, false));
        verifyPromtoolReads(metrics.output);
    }

    void hungListingEndsInTimeWithNoChildLeft()
    {
        // Each LIST leaves a grandchild behind and then hangs itself.
        const QString tools = toolsWith(
            u"hung-fmsadmin"_s, u"fmsadmin"_s,
            u"sleep 600 &\necho $! >> \"$(dirname \"$0\")/pids\"\necho $$ >> \"$(dirname \"$0\")/pids\"\n"
            "exec sleep 600\n"_s);
        const Run run = check({u"-t"_s, u"2"_s, u"--credentials"_s, m_credentials}, tools);
        QCOMPARE(run.exitCode, 3);
        // The state is still reported as running, but the listings that gave no answer turn the
        // result into UNKNOWN.
        QCOMPARE(withoutTimes(run.output),
                 u"FMS UNKNOWN - Database Server running; No answer within 2 s | 'time'=Ts;;;0\n"_s);
        QVERIFY2(run.elapsedMs < TestSupport::scaledTimeout(5000),
                 qPrintable(QString::number(run.elapsedMs)));
        const QList<qint64> pids = pidsIn(tools + u"/pids"_s);
        // Two listings with two recorded pids each make 4: the background sleep and the script
        // itself, which exec turns into another sleep.
        QCOMPARE(pids.size(), 4);
        // Ending only the direct child would leave its background sleep running, so the
        // grandchildren are checked as well.
        for (const qint64 pid : pids)
            QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), TestSupport::scaledTimeout(3000));
    }

    void failingListingStillReportsTheRest_data()
    {
        QTest::addColumn<QString>("fmsadmin"); // empty: the simulation's
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("nagios");
        QTest::addColumn<QJsonArray>("errors");

        // Asked for the password again at its prompt, the tool is not answered twice.
        const QString wrongAccount =
            u"Authentication failed: the Admin Console name or password was refused."_s;

        // Both listings are refused with the same text, and a single arg() call fills both places
        // marked %1.
        QTest::newRow("wrong password")
            << QString() << fileOnlyPassword
            << u"FMS UNKNOWN - Database Server running; LIST CLIENTS failed: %1; LIST FILES -s failed: %1 | "
               "'time'=Ts;;;0\n"_s.arg(wrongAccount)
            << QJsonArray{QString(u"LIST CLIENTS failed: "_s + wrongAccount),
                          QString(u"LIST FILES -s failed: "_s + wrongAccount)};
        // The second argument is the word after LIST. The script fails for the clients and prints
        // a table for the files, so the databases are still counted and the client figure is
        // absent, not 0.
        QTest::newRow("clients fail, databases listed")
            << u"if [ \"$2\" = CLIENTS ]; then echo 'Error: 10502 (Host unreachable)'; exit 6; fi\n"
               "printf 'ID  File         Clients  Size  Status\\n1   Sales.fmp12  0        1 MB  Normal\\n"
               "2   Stock.fmp12  0        2 MB  Paused\\n'\n"_s
            << fileOnlyPassword
            << u"FMS UNKNOWN - Database Server running, 2 hosted databases (1 normal, 1 paused); LIST "
               u"CLIENTS "
               "failed: Error: 10502 (Host unreachable) (exit code 6) | 'databases'=2;;;0 "
               "'databases_normal'=1;;;0 "
               "'databases_paused'=1;;;0 'databases_closed'=0;;;0 'time'=Ts;;;0\n"_s
            << QJsonArray{u"LIST CLIENTS failed: Error: 10502 (Host unreachable) (exit code 6)"_s};
        // Exit code 0 alone does not make a listing good: output without a table is an error, and
        // the first line of the message quotes what was printed.
        QTest::newRow("no table")
            << u"if [ \"$2\" = CLIENTS ]; then printf 'Client ID  User Name\\n7          ann\\n'; exit 0; "
               u"fi\n"
               "echo 'Unexpected banner'\n"_s
            << fileOnlyPassword
            << u"FMS UNKNOWN - Database Server running, 1 connected client; LIST FILES -s printed no table: "
               "Unexpected banner (exit code 0) | 'clients'=1;;;0 'time'=Ts;;;0\n"_s
            << QJsonArray{u"LIST FILES -s printed no table: Unexpected banner (exit code 0)"_s};
    }

    void failingListingStillReportsTheRest()
    {
        QFETCH(QString, fmsadmin);
        QFETCH(QString, password);
        QFETCH(QString, nagios);
        QFETCH(QJsonArray, errors);
        // An empty script leaves the folder empty too, and check() then falls back on the
        // simulation's tools.
        const QString tools =
            fmsadmin.isEmpty() ? QString()
                               : toolsWith(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'),
                                           u"fmsadmin"_s, fmsadmin);
        // The user name is the right one in each row, so only the password can be refused.
        const QString credentials = writeCredentials(u"other-credentials"_s, m_sim->user(), password, 0600);
        const Run plugin = check({u"--credentials"_s, credentials}, tools);
        QCOMPARE(withoutTimes(plugin.output), nagios);
        QCOMPARE(plugin.exitCode, 3);
        const Run json = check({u"--credentials"_s, credentials, u"--format"_s, u"json"_s}, tools);
        // The plugin line joins the failures with semicolons, while JSON has one array entry for
        // each, in the same order.
        QCOMPARE(jsonOf(json)[u"errors"_s].toArray(), errors);
        QCOMPARE(jsonOf(json)[u"state"_s].toString(), u"running"_s);
    }

    void toolTextNeverShowsThePassword()
    {
        // A tool that repeats its command line in its error would repeat the password.
        const QString tools = toolsWith(u"echoing-fmsadmin"_s, u"fmsadmin"_s,
                                        u"echo \"Error: 11000 (Invalid command: $*)\"\nexit 248\n"_s);
        for (const QString& format : {u"nagios"_s, u"json"_s}) {
            const Run run = check({u"--credentials"_s, m_credentials, u"--format"_s, format}, tools);
            QCOMPARE(run.exitCode, 3);
            // The search for the password is done in check(). This test adds that the rest of the
            // tool's message still gets through, so the text is not simply dropped.
            QVERIFY2(
                run.output.contains(u"LIST CLIENTS failed: Error: 11000 (Invalid command: LIST CLIENTS"_s),
                qPrintable(run.output));
        }
    }

    void checkmkWrapperWritesOneLocalCheckLine()
    {
        // The wrapper as installed, pointed at the program of this build.
        QFile source(QStringLiteral(VANTOREL_CHECKMK_WRAPPER_SOURCE));
        QVERIFY(source.open(QIODevice::ReadOnly));
        // The installed wrapper gets its program folder from CMake. Here the folder of the built
        // program takes the place of that variable.
        const QString program = QFileInfo(QStringLiteral(VANTOREL_CHECK_PROGRAM)).absolutePath();
        const QString wrapper = m_dir.filePath(u"checkmk-vantorel"_s);
        QFile script(wrapper);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            QString::fromUtf8(source.readAll()).replace(u"@CMAKE_INSTALL_FULL_BINDIR@"_s, program).toUtf8());
        // Linux refuses to execute a file that is still open for writing, so it is closed before
        // the wrapper starts.
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(toolsDirVariable), m_sim->folder());
        environment.insert(u"XDG_CONFIG_HOME"_s, configHome());
        // The wrapper is started without arguments and takes its options from these variables. It
        // does not go through check(), so the password is searched for separately below.
        environment.insert(u"VANTOREL_CREDENTIALS"_s, m_credentials);
        environment.insert(u"VANTOREL_WARN"_s, u"3"_s);
        process.setProcessEnvironment(environment);
        process.start(wrapper, {});
        QVERIFY(process.waitForFinished(TestSupport::scaledTimeout(30000)));
        const QString line = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY(!line.contains(m_sim->password()));
        // The leading 1 is the warning state, as 4 clients are more than the 3 allowed. A local
        // check line puts the quoted service name next, then the figures joined by bars, and the
        // text last.
        QCOMPARE(
            QString(line).replace(QRegularExpression(u"time=[0-9.]+;"_s), u"time=T;"_s),
            u"1 \"FileMaker Server\" clients=4;3;;0|databases=5;;;0|databases_normal=5;;;0|"
            "databases_paused=0;;;0|databases_closed=0;;;0|time=T;;;0 Database Server running, 4 connected "
            "clients, 5 hosted databases (5 normal)\n"_s);
    }

    void refusesCredentialsFiles_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<QString>("reason");

        QTest::newRow("0644") << 0644 << false << u"has mode 0644: it must not be readable"_s;
        QTest::newRow("0640") << 0640 << false << u"has mode 0640: it must not be readable"_s;
        QTest::newRow("not owned") << 0600 << true << u"not by the user running the check"_s;
        // A negative mode means that no file is written at all, so the path leads nowhere.
        QTest::newRow("missing") << -1 << false << u"Cannot open credentials file"_s;
    }

    void refusesCredentialsFiles()
    {
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        QFETCH(QString, reason);
        QString path = m_dir.filePath(u"missing"_s);
        if (mode >= 0)
            path = writeCredentials(u"refused"_s, m_sim->user(), fileOnlyPassword, mode_t(mode));
        if (otherOwner) {
            // Only root may give a file away, so this row is skipped for other users.
            if (::geteuid() != 0)
                QSKIP("Giving a file to another user needs root");
            const passwd* nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            // The mode stays 0600, which leaves the foreign owner as the only reason to refuse the
            // file.
            QCOMPARE(::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        const Run plugin = check({u"--credentials"_s, path});
        QCOMPARE(plugin.exitCode, 3);
        QVERIFY2(plugin.output.startsWith(u"FMS UNKNOWN - "_s) && plugin.output.contains(reason),
                 qPrintable(plugin.output));
        const Run json = check({u"--credentials"_s, path, u"--format"_s, u"json"_s});
        QCOMPARE(json.exitCode, 3);
        QVERIFY(jsonOf(json)[u"errors"_s].toArray().first().toString().contains(reason));
        // The rows share one file name. Removing the file lets the next row create its own with a
        // fresh owner and mode.
        QFile::remove(path);
    }

    void readsThePasswordTheWindowKeeps()
    {
        if (!m_keyring) {
            // Where a keyring is required its absence is a failure, so the test cannot go unrun
            // there without notice.
            if (TestSupport::keyringRequired())
                QFAIL("No Secret Service");
            QSKIP("No Secret Service");
        }
        // The window's settings name the user; its password is in the credential store.
        QSettings settings(configHome() + u"/Brindlewick/Vantorel.conf"_s, QSettings::IniFormat);
        settings.setValue(u"fmsadminUsername"_s, m_sim->user());
        // The settings object stays alive during the runs, so the file has to be written now for
        // the program to find it.
        settings.sync();

        // A missing password is no error by itself: the result is OK with a note and without
        // figures. It becomes UNKNOWN once a threshold needs the client count.
        const Run absent = check({});
        QCOMPARE(
            withoutTimes(absent.output),
            u"FMS OK - Database Server running; clients and databases not read: no password stored in the "
            "system keyring for the user %1 | 'time'=Ts;;;0\n"_s.arg(m_sim->user()));
        // Thresholds that cannot be compared are not passed over in silence.
        QCOMPARE(check({u"-w"_s, u"10"_s}).exitCode, 3);

        QVERIFY(TestSupport::storePassword(m_sim->password(), keyringService, m_sim->user()));
        const Run stored = check({});
        QVERIFY2(stored.output.startsWith(u"FMS OK - Database Server running, 4 connected clients"_s),
                 qPrintable(stored.output));

        // The file comes first.
        const QString wrong = writeCredentials(u"wrong"_s, m_sim->user(), fileOnlyPassword, 0600);
        // The store holds the right password at this point, so the refusal shows that the program
        // used the file and did not fall back on the store.
        QVERIFY(check({u"--credentials"_s, wrong}).output.contains(u"Authentication failed"_s));

        // A locked store has to be reported differently from one that holds no password for the
        // user.
        QVERIFY(PrivateKeyring::lock());
        const Run locked = check({});
        QVERIFY2(locked.output.contains(u"the system keyring (Secret Service) could not be read"_s),
                 qPrintable(locked.output));
        // Later tests use the same session, so the store is unlocked again before its entry is
        // overwritten with an empty password.
        QVERIFY(PrivateKeyring::unlock());
        QVERIFY(TestSupport::storePassword({}, keyringService, m_sim->user()));
    }

    void writesTheFileWhole()
    {
        const QString folder = m_dir.filePath(u"textfile"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + u"/vantorel.prom"_s;
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("stale\n");
        old.close();
        struct stat before {};
        // The inode number is noted before the run. The old file still exists while its successor
        // is written, so the new one cannot have the same number.
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);

        const Run run =
            check({u"--format"_s, u"prometheus"_s, u"--output"_s, target, u"--credentials"_s, m_credentials});
        QCOMPARE(run.exitCode, 0);
        // With an output file nothing goes to standard output, not even a plugin line.
        QCOMPARE(run.output, QString());
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        QCOMPARE(withoutTimes(text), prometheusText(u"running"_s, runningFigures, true));
        QVERIFY(!text.contains(m_sim->password()));
        // A new file took the old one's name: a reader holding the old one never saw it change.
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
        QVERIFY(after.st_ino != before.st_ino);
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // be noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"vantorel.prom"_s});

        const Run unwritable = check(
            {u"--format"_s, u"prometheus"_s, u"--output"_s, m_dir.filePath(u"no/such/folder/x.prom"_s)});
        // The missing folder is not created. The failure is printed as a plugin line although
        // another format was asked for, so that whoever started the check still sees it.
        QCOMPARE(unwritable.exitCode, 3);
        QVERIFY(unwritable.output.startsWith(u"FMS UNKNOWN - Cannot write "_s));
    }

    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        QTest::newRow("format") << QStringList{u"--format"_s, u"xml"_s} << u"Unknown format \"xml\""_s;
        // The start of this range lies above its end, so no value could be inside it.
        QTest::newRow("range") << QStringList{u"-c"_s, u"20:10"_s} << u"Invalid range for -c: \"20:10\""_s;
        QTest::newRow("time-out zero") << QStringList{u"-t"_s, u"0"_s} << u"Invalid time-out \"0\""_s;
        QTest::newRow("time-out text") << QStringList{u"-t"_s, u"ten"_s} << u"Invalid time-out \"ten\""_s;
        QTest::newRow("argument") << QStringList{u"extra"_s} << u"Unexpected argument: extra"_s;
        QTest::newRow("option twice")
            << QStringList{u"-w"_s, u"1"_s, u"-w"_s, u"2"_s} << u"Option --warning given more than once"_s;
        // The message names the option only. Its value is one of the passwords that check()
        // searches for, so repeating it would fail the test.
        QTest::newRow("no password option")
            << QStringList{u"--password"_s, fileOnlyPassword} << u"Unknown option 'password'"_s;
        QTest::newRow("missing value")
            << QStringList{u"--credentials"_s} << u"Missing value after '--credentials'"_s;
    }

    void refusesBadArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = check(arguments);
        // Bad arguments have to end with 3, because a monitoring system would read 1 or 2 as a
        // finding about the server.
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.output.startsWith(u"FMS UNKNOWN - "_s + message), qPrintable(run.output));
    }

    void helpAndVersion()
    {
        const Run version = check({u"-V"_s});
        QCOMPARE(version.output, u"vantorel-check "_s + QString::fromLatin1(BuildInfo::version) + u'\n');
        QCOMPARE(version.exitCode, 0);
        const Run help = check({u"--help"_s});
        QCOMPARE(help.exitCode, 0);
        // Only the option names are looked for, so the wording of the help can change freely.
        for (const QString& option :
             {u"--format"_s, u"-w"_s, u"-c"_s, u"-t"_s, u"--credentials"_s, u"--output"_s})
            QVERIFY2(help.output.contains(option), qPrintable(option));
    }
};

int main(int argc, char* argv[])
{
    // When a status comes back, the program ends with it at once, and otherwise the tests run
    // below. This has to happen before the application object is created, which is why main() is
    // written out and no QTest macro is used.
    if (const std::optional<int> status = PrivateKeyring::runInPrivateSession(argc, argv))
        return *status;
    // The tests need no window, so the core application is enough and they can run without a
    // display.
    QCoreApplication app(argc, argv);
    CheckProgramTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_check.moc"
