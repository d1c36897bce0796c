// The helper that pkexec runs as root, and the polkit actions that give its dialog the program's
// own prompt texts.

#include "PlatformTools.h"
#include "TestSupport.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Both paths come from macros that must expand to string literals, since QStringLiteral builds its
// data at compile time.
const QString helper = QStringLiteral(VANTOREL_SERVICE_HELPER_SOURCE);
const QString policyFile = QStringLiteral(VANTOREL_POLICY_FILE);
const QString systemctl = u"/usr/bin/systemctl"_s;
// Differs from 0, from the helper's refusal code 2 and from the -1 of a run that did not end
// normally, so seeing 3 shows that systemctl's own result came through.
constexpr int standInExitCode = 3;

// The defaults describe a run without a usable result: run() returns them when the process does
// not start or finish in time.
struct HelperRun {
    int exitCode = -1;
    QString output;
    QString errorOutput;
};

} // namespace

// Runs the helper script with good and bad arguments, then reads the polkit policy file that goes
// with it. Initialisation writes a recording systemctl and finds out whether it can be mounted
// over the real one. Each run starts with an empty record, and the tests compare what the record
// holds afterwards with the exit code and error output. The policy tests need no helper run: they
// validate the XML and compare its actions with PlatformTools.
class TestServiceHelper : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_standIn;
    // Set once in initTestCase. It chooses how run() starts the helper and whether the start and
    // stop rows can run at all.
    bool m_canReplaceSystemctl = false;

    QString calls() const
    {
        QFile file(m_dir.filePath(u"calls"_s));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Runs the helper as pkexec would. Where the test may, the helper sees a recording stand-in
    // at /usr/bin/systemctl (a private mount namespace), so nothing touches the real service.
    HelperRun run(const QStringList& arguments)
    {
        // Clears the record of the run before, or a refusal could seem to have reached systemctl.
        QFile::remove(m_dir.filePath(u"calls"_s));
        QProcess process;
        if (m_canReplaceSystemctl) {
            process.setProgram(u"unshare"_s);
            process.setArguments(
                QStringList{u"--mount"_s, u"--propagation"_s, u"private"_s, u"/bin/sh"_s, u"-c"_s,
                            u"mount --bind \"$0\" /usr/bin/systemctl && exec \"$@\""_s, m_standIn, helper} +
                arguments);
        } else {
            process.setProgram(helper);
            process.setArguments(arguments);
        }
        process.start();
        // Also false when the program could not be started, not just when time ran out.
        if (!process.waitForFinished(TestSupport::scaledTimeout(10000)))
            return {};
        // A crashed process has no meaningful exit code, so it is reported as -1.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The script writes each argument on a line of its own and then exits with 3. A call with
        // stop and fmshelper therefore leaves "stop\nfmshelper\n", which shows the number of
        // arguments as well as their text.
        m_standIn = TestSupport::writeScript(m_dir.path(), u"systemctl"_s,
                                             u"printf '%s\\n' \"$@\" > '"_s + m_dir.filePath(u"calls"_s) +
                                                 u"'\nexit "_s + QString::number(standInExitCode) + u'\n');
        // Being root is not enough, since a container may still forbid new mount namespaces. The
        // trial run of unshare with true settles that, and && skips it when the cheaper checks
        // have already failed.
        m_canReplaceSystemctl = geteuid() == 0 && QFile::exists(systemctl) &&
                                QProcess::execute(u"unshare"_s, {u"--mount"_s, u"true"_s}) == 0;
    }

    void startsAndStopsOnlyTheService_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("start") << u"start"_s;
        QTest::newRow("stop") << u"stop"_s;
    }
    void startsAndStopsOnlyTheService()
    {
        QFETCH(QString, action);
        if (!m_canReplaceSystemctl)
            QSKIP("needs root and a systemctl to stand in for, in a private mount namespace");
        const HelperRun result = run({action});
        // Compares the whole record, so an extra option or a second unit would fail the test too.
        QCOMPARE(calls(), action + u"\nfmshelper\n"_s);
        // systemctl's own outcome is what the program reports.
        QCOMPARE(result.exitCode, standInExitCode);
    }

    void refusesEverythingElse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("empty") << QStringList{QString()};
        QTest::newRow("another verb") << QStringList{u"restart"_s};
        QTest::newRow("upper case") << QStringList{u"STOP"_s};
        // The verb is right here, but one argument more is enough for a refusal. The helper must
        // not drop the extra word and carry on.
        QTest::newRow("another unit") << QStringList{u"stop"_s, u"ssh"_s};
        QTest::newRow("an option after the verb") << QStringList{u"stop"_s, u"--no-block"_s};
        QTest::newRow("an option first") << QStringList{u"--now"_s, u"stop"_s};
        QTest::newRow("shell words") << QStringList{u"stop; reboot"_s};
        QTest::newRow("a pattern") << QStringList{u"st*"_s};
    }
    void refusesEverythingElse()
    {
        QFETCH(QStringList, arguments);
        const HelperRun result = run(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.errorOutput.contains(u"only \"start\" or \"stop\""_s),
                 qPrintable(result.errorOutput));
        QCOMPARE(result.output, QString());
        QCOMPARE(calls(), QString());
    }

    void policyValidates()
    {
        const QString dtd = u"/usr/share/polkit-1/policyconfig-1.dtd"_s;
        QVERIFY2(QFile::exists(dtd), "polkit's DTD comes with the polkitd package");
        QVERIFY2(!QStandardPaths::findExecutable(u"xmllint"_s).isEmpty(), "xmllint comes with libxml2-utils");
        QProcess xmllint;
        // Names the local DTD explicitly and keeps xmllint off the network, so the result does not
        // depend on a connection.
        xmllint.start(u"xmllint"_s, {u"--noout"_s, u"--nonet"_s, u"--dtdvalid"_s, dtd, policyFile});
        QVERIFY(xmllint.waitForFinished(TestSupport::scaledTimeout(10000)));
        QVERIFY2(xmllint.exitCode() == 0, xmllint.readAllStandardError().constData());
    }

    // pkexec shows an action's message only when the action names the program it runs and its
    // first argument; anything else gets polkit's generic text.
    void policyGivesEachVerbItsPrompt()
    {
        QFile file(policyFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        struct Action {
            QString message, path, argv1, allowActive;
        };
        QList<Action> actions;
        while (!xml.atEnd()) {
            xml.readNext();
            // Only start elements matter; end tags, text and comments go by.
            if (!xml.isStartElement())
                continue;
            const auto name = xml.name();
            if (name == u"action")
                actions.append(Action{});
            else if (actions.isEmpty())
                continue;
            else if (name == u"message" && xml.attributes().value(u"xml:lang"_s).isEmpty())
                actions.last().message = xml.readElementText();
            else if (name == u"allow_active")
                actions.last().allowActive = xml.readElementText();
            else if (name == u"annotate") {
                // The key must be read before readElementText, which moves the reader on to the
                // end tag, where the attributes are gone.
                const QString annotation = xml.attributes().value(u"key"_s).toString();
                const QString value = xml.readElementText();
                if (annotation == u"org.freedesktop.policykit.exec.path")
                    actions.last().path = value;
                else if (annotation == u"org.freedesktop.policykit.exec.argv1")
                    actions.last().argv1 = value;
            }
        }
        // The loop also ends on malformed XML, so this tells a complete read from one that broke
        // off.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

        QHash<QString, Action> byVerb;
        for (const Action& action : actions)
            byVerb.insert(action.argv1, action);
        // Inserting a verb twice replaces the first entry. Two actions for stop would leave one
        // key against two actions and fail here.
        QCOMPARE(byVerb.keys().size(), actions.size());
        QCOMPARE(QSet<QString>(byVerb.keyBegin(), byVerb.keyEnd()), (QSet<QString>{u"start"_s, u"stop"_s}));
        for (const Action& action : actions) {
            QCOMPARE(action.path, PlatformTools::installedServiceHelper());
            // The prompt is looked up by the action's own verb, so exchanged texts for start and
            // stop would be noticed.
            QCOMPARE(action.message, PlatformTools::servicePrompt(action.argv1));
            // Asked every time, as on macOS: no authorisation is kept for a later call.
            QCOMPARE(action.allowActive, u"auth_admin"_s);
        }
    }
};

QTEST_GUILESS_MAIN(TestServiceHelper)
#include "tst_servicehelper.moc"
