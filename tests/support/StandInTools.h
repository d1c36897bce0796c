#pragma once

#include "PlatformTools.h"

#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A folder of stand-in tools for one test: an `fmsadmin` and an elevated runner that record
// every call and answer with replies the test sets, and stand-in server processes found by the
// real pgrep and ps under the names the platform uses.
class StandInTools {
public:
    StandInTools();
    ~StandInTools();

    QString dir() const { return m_dir.path(); }
    QString fmsadminPath() const;

    // The platform's tools with fmsadmin and the elevated runner replaced by the stand-ins and a
    // credential service of the test's own.
    PlatformTools platform() const;

    // The answer of the stand-in fmsadmin for calls whose first arguments are `key` (words joined
    // with "_", e.g. "LIST_CLIENTS" or "AUTORESTART_FMSE_ON"; the three-word key wins over the
    // two-word one, "default" answers the rest).
    void setReply(const QString& key, const QString& output, int exitCode = 0, double delaySeconds = 0,
                  const QString& errorOutput = {});
    // The answer of the elevated runner.
    void setElevatedReply(const QString& output, int exitCode, double delaySeconds = 0);

    // Every fmsadmin call so far, oldest first, each its argument list.
    QList<QStringList> fmsadminCalls() const;
    QList<QStringList> elevatedCalls() const;
    void clearCalls();

    // Starts or stops a process that pgrep -x and ps see under `name`.
    void startProcess(const QString& name);
    void stopProcess(const QString& name);
    void stopAllProcesses();

private:
    QList<QStringList> calls(const QString& folder) const;
    void writeReply(const QString& key, const QString& output, int exitCode, double delaySeconds,
                    const QString& errorOutput);

    QTemporaryDir m_dir;
    QMap<QString, std::shared_ptr<QProcess>> m_processes;
};
