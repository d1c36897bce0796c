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

// Decodes one output stream as it arrives, so the raw bytes never pile up next to the text.
class StreamText {
public:
    void append(const QByteArray& bytes)
    {
        if (bytes.isEmpty())
            return;
        // Appending a decoded piece grows the text geometrically; decoding straight into it with
        // += would reserve the exact size each time and copy the whole text on every read.
        m_text.append(m_decoder.decode(bytes));
        m_tail = QByteArray(m_tail + bytes).right(4);
    }
    // The whole stream, or nothing when any of it was not UTF-8 (an unfinished last sequence
    // included, which the decoder keeps waiting for rather than reporting).
    QString take()
    {
        if (m_decoder.hasError() || endsInsideSequence(m_tail))
            return {};
        return std::move(m_text);
    }

private:
    static bool endsInsideSequence(const QByteArray& tail)
    {
        for (qsizetype i = tail.size() - 1, seen = 1; i >= 0; --i, ++seen) {
            const auto byte = static_cast<unsigned char>(tail.at(i));
            if ((byte & 0xC0) == 0x80)
                continue; // a continuation byte: the lead is further back
            const int length = byte < 0x80 ? 1 : (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : 4;
            return seen < length;
        }
        return false;
    }

    QStringDecoder m_decoder{QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom};
    QString m_text;
    QByteArray m_tail;
};

QString joinOutput(QString out, QString err)
{
    if (out.isEmpty() && err.isEmpty())
        return u"(no output)"_s;
    if (out.isEmpty())
        return err;
    if (!err.isEmpty()) {
        out += u'\n';
        out += err;
    }
    return out;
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

    // Waiting reads both pipes as data arrives, so a child that writes more than a pipe holds on
    // either stream never blocks; each wakeup moves what arrived into the decoded texts.
    StreamText out;
    StreamText err;
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(-1);
        out.append(process.readAllStandardOutput());
        err.append(process.readAllStandardError());
    }
    out.append(process.readAllStandardOutput());
    err.append(process.readAllStandardError());
    return {joinOutput(out.take(), err.take()), process.exitCode()};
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
    StreamText out;
    StreamText err;
    out.append(standardOutput);
    err.append(standardError);
    return joinOutput(out.take(), err.take());
}
