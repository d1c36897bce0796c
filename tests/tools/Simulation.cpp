/*
 * Drives one simulated server through its launcher and the tools in a temporary folder, each call
 * being a process of its own. The constructor runs the launcher's start command and keeps the
 * result, so a test checks isStarted() before it goes on. Commands pass through run(), which waits
 * for the end and returns output, error text and exit code. The password, state and journal are
 * read straight from files under simulator/, as they stand at that moment.
 */
#include "Simulation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int runTimeoutMs = 30'000;

QStringList nonEmptyLines(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// The caller's arguments come last, so a test can add a second --watch-pid after the one given
// here.
Simulation::Simulation(const QStringList& startArguments)
    : m_dir(QDir::tempPath() + u"/vantorel-sim-XXXXXX"_s)
{
    m_started = run(launcherPath(), QStringList{u"start"_s, folder(), u"--watch-pid"_s,
                                                QString::number(QCoreApplication::applicationPid())} +
                                        startArguments);
}

Simulation::~Simulation()
{
    stop();
}

QString Simulation::folder() const
{
    return m_dir.path();
}

QString Simulation::fmsadminPath() const
{
    return folder() + u"/fmsadmin"_s;
}

QString Simulation::user() const
{
    return u"admin"_s;
}

// Returned exactly as stored, without trimming; empty when the file cannot be read.
QString Simulation::password() const
{
    QFile file(folder() + u"/simulator/admin-password"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList Simulation::credentials() const
{
    return {u"-u"_s, user(), u"-p"_s, password()};
}

Simulation::Run Simulation::fmsadmin(const QStringList& arguments) const
{
    return tool(u"fmsadmin"_s, arguments);
}

Simulation::Run Simulation::tool(const QString& name, const QStringList& arguments) const
{
    return run(folder() + u'/' + name, arguments);
}

Simulation::Run Simulation::launcher(const QString& command, const QStringList& more) const
{
    return run(launcherPath(), QStringList{command, folder()} + more);
}

bool Simulation::reset() const
{
    return launcher(u"reset"_s).exitCode == 0;
}

// True also when nothing was started or it has already stopped. A failed stop leaves m_stopped
// false, so the destructor tries once more.
bool Simulation::stop()
{
    if (m_stopped || !isStarted())
        return true;
    m_stopped = launcher(u"stop"_s).exitCode == 0;
    return m_stopped;
}

bool Simulation::setDialogAnswer(const QString& answer) const
{
    return launcher(u"dialog"_s, {answer}).exitCode == 0;
}

QJsonObject Simulation::state() const
{
    QFile file(folder() + u"/simulator/state.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QList<QJsonObject> Simulation::journal() const
{
    QFile file(folder() + u"/simulator/journal.jsonl"_s);
    QList<QJsonObject> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // One JSON object per line; a line that does not parse gives an empty object and keeps its
    // place.
    while (!file.atEnd())
        entries << QJsonDocument::fromJson(file.readLine()).object();
    return entries;
}

QStringList Simulation::ownProcesses() const
{
    // Zombies have no command line, so pgrep -f sees only processes that still run.
    return nonEmptyLines(run(u"/usr/bin/pgrep"_s, {u"-a"_s, u"-f"_s, folder()}).output);
}

QString Simulation::launcherPath()
{
    return QStringLiteral(VANTOREL_SIM_LAUNCHER);
}

QList<qint64> Simulation::pidsNamed(const QString& name) const
{
    const auto pids = [](const QStringList& arguments) {
        QList<qint64> found;
        for (const QString& line : nonEmptyLines(run(u"/usr/bin/pgrep"_s, arguments).output))
            found << line.trimmed().toLongLong();
        return found;
    };
    // Two searches are intersected. The first wants a command line that is exactly the path in
    // this folder, the second the process name; a process "httpd" of another simulation passes
    // only the second.
    const QList<qint64> ours = pids({u"-f"_s, u'^' + folder() + u"/simulator/bin/"_s + name +
                                                  u'$'}); // the temporary path holds no regex syntax
    QList<qint64> named = pids({u"-x"_s, name});
    named.removeIf([&](qint64 pid) { return !ours.contains(pid); });
    return named;
}

QStringList Simulation::psNames()
{
    QStringList names;
    for (const QString& line : nonEmptyLines(run(u"/bin/ps"_s, {u"-axco"_s, u"command"_s}).output))
        names << line.trimmed();
    return names;
}

Simulation::Run Simulation::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // A program that asks a question reads the end of input at once instead of waiting for the
    // time limit.
    process.setStandardInputFile(QProcess::nullDevice());
    // Runs in the child before the program starts; a new session has no controlling terminal, so a
    // prompt cannot reach the tester's.
    process.setChildProcessModifier([] { ::setsid(); });
    process.start();
    // A program that does not start or overruns the limit is killed and reported as -1, without
    // its partial output.
    if (!process.waitForStarted() || !process.waitForFinished(runTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {{}, process.errorString(), -1};
    }
    // A crash gives -1 as well, so a check for exit code 0 covers it.
    return {QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}
