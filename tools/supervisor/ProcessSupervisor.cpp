/*
 * Keeps one child process per name in m_processes and brings that map in line with the set passed
 * to apply(). Starting and stopping both block until the process has changed state. A deliberate
 * stop cuts the signal connection first, so processEnded is left for processes that ended on their
 * own.
 */
#include "ProcessSupervisor.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int stopGraceMs = 2000;

} // namespace

ProcessSupervisor::ProcessSupervisor(const QString& binDir, QObject* parent)
    : QObject(parent)
    , m_binDir(binDir)
{
}

ProcessSupervisor::~ProcessSupervisor()
{
    stopAll();
}

void ProcessSupervisor::apply(const QSet<QString>& names, const QSet<QString>& restarts)
{
    // The names are copied because stop() erases from the map. A name to be restarted is missing
    // from the map after the first loop, so the second one starts it again.
    QStringList running;
    for (const auto& [name, process] : m_processes)
        running << name;
    for (const QString& name : running) {
        if (!names.contains(name) || restarts.contains(name))
            stop(name);
    }
    for (const QString& name : names) {
        if (!m_processes.count(name))
            start(name);
    }
}

void ProcessSupervisor::stopAll()
{
    // The name passed is the map's own key, so stop() must not use it after erasing the entry.
    while (!m_processes.empty())
        stop(m_processes.begin()->first);
}

void ProcessSupervisor::start(const QString& name)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(QDir(m_binDir).filePath(name));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // The stand-in ends by itself when its parent is no longer this supervisor.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"VANTOREL_SIM_PARENT"_s, QString::number(QCoreApplication::applicationPid()));
    process->setProcessEnvironment(environment);
    process->start();
    // waitForStarted returns once the program was executed, which is when its name changes.
    if (!process->waitForStarted()) {
        std::fprintf(stderr, "cannot start %s: %s\n", qPrintable(name), qPrintable(process->errorString()));
        // Nothing has entered the map yet, so the next apply() that wants this name tries again.
        return;
    }
    QProcess* raw = process.get();
    connect(raw, &QProcess::finished, this, [this, name, raw] {
        const auto found = m_processes.find(name);
        if (found == m_processes.end() || found->second.get() != raw)
            return;
        // The process is the sender of this signal and must not be deleted inside it, so it is
        // handed to deleteLater. The entry goes before processEnded is emitted, so a receiver that
        // calls apply() finds the name free.
        found->second.release()->deleteLater();
        m_processes.erase(found);
        Q_EMIT processEnded(name);
    });
    m_processes[name] = std::move(process);
}

void ProcessSupervisor::stop(const QString& name)
{
    const auto found = m_processes.find(name);
    if (found == m_processes.end())
        return;
    std::unique_ptr<QProcess> process = std::move(found->second);
    m_processes.erase(found);
    process->disconnect(this);
    process->terminate();
    // The second wait has no limit, because the process must be reaped before this returns.
    if (!process->waitForFinished(stopGraceMs)) {
        process->kill();
        process->waitForFinished(-1);
    }
}
