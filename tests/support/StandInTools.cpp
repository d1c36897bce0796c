#include "StandInTools.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Records its arguments NUL-separated into calls/<folder>, then answers from replies/.
const char recorderScript[] = R"SH(d=$(dirname "$0")
f="$d/calls/%1/$(date +%s%N)-$$"
printf '%s\0' "$@" > "$f.tmp" && mv "$f.tmp" "$f"
r="$d/replies/%2"
if [ "%1" = "fmsadmin" ]; then
  for k in "$1_$2_$3" "$1_$2" default; do
    if [ -f "$d/replies/$k.code" ]; then r="$d/replies/$k"; break; fi
  done
fi
[ -f "$r.sleep" ] && sleep "$(cat "$r.sleep")"
[ -f "$r.out" ] && cat "$r.out"
[ -f "$r.err" ] && cat "$r.err" >&2
exit "$(cat "$r.code" 2>/dev/null || echo 0)"
)SH";

// Replaces the whole content. The file is flushed and closed on return, so a script started next
// reads the new text.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

} // namespace

// The folders come first because the script's redirection cannot create them. The two empty
// replies make a call without a reply of its own print nothing and exit with 0.
StandInTools::StandInTools()
{
    QDir root(dir());
    root.mkpath(u"calls/fmsadmin"_s);
    root.mkpath(u"calls/elevated"_s);
    root.mkpath(u"replies"_s);
    root.mkpath(u"bin"_s);
    // %1 becomes the folder under calls/ and %2 the fallback reply. The script's own %s and %N
    // have no digit, so arg() leaves them alone.
    TestSupport::writeScript(dir(), u"fmsadmin"_s,
                             QString::fromLatin1(recorderScript).arg(u"fmsadmin"_s, u"default"_s));
    // With "elevated" as %1 the script skips its search by command words and answers from the one
    // reply of that name.
    TestSupport::writeScript(dir(), u"elevated"_s,
                             QString::fromLatin1(recorderScript).arg(u"elevated"_s, u"elevated"_s));
    setReply(u"default"_s, {}, 0);
    setElevatedReply({}, 0);
}

// The children end here, before m_dir is destroyed and removes the folder with their links.
StandInTools::~StandInTools()
{
    stopAllProcesses();
}

QString StandInTools::fmsadminPath() const
{
    return QDir(dir()).filePath(u"fmsadmin"_s);
}

PlatformTools StandInTools::platform() const
{
    PlatformTools tools = PlatformTools::forThisSystem();
    tools.elevator = QDir(dir()).filePath(u"elevated"_s);
    tools.fmsadminCandidates = {fmsadminPath()};
    // The process id keeps test programs that run at the same time out of each other's
    // credentials.
    tools.credentialService =
        u"com.brindlewick.vantorel.tests."_s + QString::number(QCoreApplication::applicationPid());
    return tools;
}

void StandInTools::writeReply(const QString& key, const QString& output, int exitCode, double delaySeconds,
                              const QString& errorOutput)
{
    const QString base = QDir(dir()).filePath(u"replies/"_s + key);
    writeFile(base + u".out"_s, output.toUtf8());
    writeFile(base + u".err"_s, errorOutput.toUtf8());
    // The script sleeps whenever this file exists, so a delay left by an earlier reply to the same
    // key must go.
    QFile::remove(base + u".sleep"_s);
    if (delaySeconds > 0)
        writeFile(base + u".sleep"_s, QByteArray::number(delaySeconds));
    // Written last: the script selects a key by its .code file, so a new key is not chosen before
    // its output is in place.
    writeFile(base + u".code"_s, QByteArray::number(exitCode));
}

void StandInTools::setReply(const QString& key, const QString& output, int exitCode, double delaySeconds,
                            const QString& errorOutput)
{
    writeReply(key, output, exitCode, delaySeconds, errorOutput);
}

void StandInTools::setElevatedReply(const QString& output, int exitCode, double delaySeconds)
{
    writeReply(u"elevated"_s, output, exitCode, delaySeconds, {});
}

QList<QStringList> StandInTools::calls(const QString& folder) const
{
    QDir callDir(QDir(dir()).filePath(u"calls/"_s + folder));
    QStringList names = callDir.entryList({u"*"_s}, QDir::Files, QDir::Name);
    // A .tmp file belongs to a script that is still writing; mv gives it its final name once it is
    // complete.
    names.removeIf([](const QString& name) { return name.endsWith(u".tmp"_s); });
    // Names start with the nanosecond clock; sort numerically by it.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.section(u'-', 0, 0).toLongLong() < b.section(u'-', 0, 0).toLongLong();
    });
    QList<QStringList> result;
    for (const QString& name : names) {
        QFile file(callDir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QStringList args;
        for (const QByteArray& arg : file.readAll().split('\0'))
            args << QString::fromUtf8(arg);
        args.removeLast(); // after the final NUL
        result << args;
    }
    return result;
}

QList<QStringList> StandInTools::fmsadminCalls() const
{
    return calls(u"fmsadmin"_s);
}

QList<QStringList> StandInTools::elevatedCalls() const
{
    return calls(u"elevated"_s);
}

void StandInTools::clearCalls()
{
    for (const QString& folder : {u"fmsadmin"_s, u"elevated"_s}) {
        QDir callDir(QDir(dir()).filePath(u"calls/"_s + folder));
        for (const QString& name : callDir.entryList(QDir::Files))
            callDir.remove(name);
    }
}

void StandInTools::startProcess(const QString& name)
{
    if (m_processes.contains(name))
        return;
    const QString link = TestSupport::linkAs(QDir(dir()).filePath(u"bin"_s), name, u"/bin/sleep"_s);
    auto process = std::make_shared<QProcess>();
    process->start(link, {u"1000"_s});
    if (!process->waitForStarted())
        qFatal("cannot start %s", qPrintable(name));
    m_processes.insert(name, process);
}

void StandInTools::stopProcess(const QString& name)
{
    const auto process = m_processes.take(name);
    if (!process)
        return;
    // This process is the parent and reaps it at once, so pgrep stops seeing it immediately.
    process->kill();
    process->waitForFinished();
}

void StandInTools::stopAllProcesses()
{
    // keys() returns a copy, so stopProcess() can remove entries during the loop.
    for (const QString& name : m_processes.keys())
        stopProcess(name);
}
