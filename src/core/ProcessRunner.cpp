#include "ProcessRunner.h"

#include <QProcess>
#include <QStringDecoder>

#include <atomic>
#include <csignal>
#include <mutex>
#include <set>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

std::atomic<bool> terminating{false};
std::mutex childrenMutex;
std::set<qint64> children; // process ids of the runProcess children in flight

// Each child leads a session (and process group) of its own: it has no controlling terminal to
// prompt on, and the whole group can be ended at once.
void prepareChild(QProcess& process)
{
    process.setStandardInputFile(QProcess::nullDevice());
    process.setChildProcessModifier([] { ::setsid(); });
}

struct ChildRegistration {
    explicit ChildRegistration(qint64 pid) : pid(pid)
    {
        std::lock_guard lock(childrenMutex);
        children.insert(pid);
    }
    ~ChildRegistration()
    {
        std::lock_guard lock(childrenMutex);
        children.erase(pid);
    }
    qint64 pid;
};

QString decodeUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return {};
    return text;
}

} // namespace

CommandResult ProcessRunner::runProcess(const QString& path, const QStringList& arguments)
{
    if (terminating)
        return {u"Failed to launch fmsadmin: the program is quitting"_s, -1};

    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    prepareChild(process);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        return {u"Failed to launch fmsadmin: "_s + process.errorString(), -1};

    const ChildRegistration registration(process.processId());
    if (terminating)
        ::kill(-static_cast<pid_t>(registration.pid), SIGKILL);

    // waitForFinished reads both pipes as data arrives, so a child that writes more than a pipe
    // holds on either stream never blocks.
    process.waitForFinished(-1);
    return {combineOutput(process.readAllStandardOutput(), process.readAllStandardError()), process.exitCode()};
}

bool ProcessRunner::runQuietly(const QString& path, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    prepareChild(process);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        return false;
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void ProcessRunner::terminateAll()
{
    terminating = true;
    std::lock_guard lock(childrenMutex);
    for (const qint64 pid : children)
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
}

void ProcessRunner::allowRuns()
{
    terminating = false;
}

QString ProcessRunner::combineOutput(const QByteArray& standardOutput, const QByteArray& standardError)
{
    const QString out = decodeUtf8(standardOutput);
    const QString err = decodeUtf8(standardError);
    if (out.isEmpty() && err.isEmpty())
        return u"(no output)"_s;
    if (out.isEmpty())
        return err;
    if (err.isEmpty())
        return out;
    return out + u'\n' + err;
}
