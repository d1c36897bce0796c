/*
 * Finds the machine's name by asking scutil for HostName, and falls back to Qt's host name when
 * that fails or is empty. The first call of cached() fixes the answer, whatever tools later calls
 * pass. The three waits are each bounded by scutilTimeoutMs, so a hung tool holds the caller for
 * about nine seconds at worst.
 */
#include "ServerName.h"

#include "PlatformTools.h"

#include <QProcess>
#include <QStringDecoder>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace {
// scutil answers at once; this only stops a hung tool from freezing the window for good.
constexpr int scutilTimeoutMs = 3000;
} // namespace

std::optional<QString> ServerName::runScutil(const QString& scutilPath, const QString& key)
{
    if (scutilPath.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(scutilPath, {u"--get"_s, key});
    if (!process.waitForStarted(scutilTimeoutMs))
        return std::nullopt;
    if (!process.waitForFinished(scutilTimeoutMs)) {
        process.kill();
        process.waitForFinished(scutilTimeoutMs);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // decode() converts lazily, so it must be stored as a QString before hasError() is asked; with
    // auto the error would not be known yet.
    const QString text = decoder.decode(process.readAllStandardOutput());
    if (decoder.hasError())
        return std::nullopt;
    return text.trimmed();
}

QString ServerName::compute(const QString& scutilPath)
{
    const std::optional<QString> configured = runScutil(scutilPath, u"HostName"_s);
    if (configured && !configured->isEmpty())
        return *configured;
    return QSysInfo::machineHostName();
}

QString ServerName::cached(const PlatformTools& tools)
{
    static const QString name = compute(tools.scutil);
    return name;
}
