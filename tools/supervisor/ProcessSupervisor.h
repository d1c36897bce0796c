#pragma once

#include <QObject>
#include <QProcess>
#include <QSet>
#include <map>
#include <memory>

// Runs the stand-in server processes as its own children. Because it waits for them itself, an
// ended process is reaped at once and never lingers as a zombie that pgrep would still report.
class ProcessSupervisor : public QObject {
    Q_OBJECT
public:
    // `binDir` holds one link per process name to the stand-in binary.
    explicit ProcessSupervisor(const QString& binDir, QObject* parent = nullptr);
    ~ProcessSupervisor() override;

    // Starts and stops processes until exactly `names` run, and ends and starts again those of
    // `restarts` that stay. Returns once pgrep sees the change: a started process has executed
    // its program under its name, a stopped one has been reaped.
    void apply(const QSet<QString>& names, const QSet<QString>& restarts = {});
    void stopAll();

Q_SIGNALS:
    // A process ended without being asked to (it crashed or someone killed it).
    void processEnded(const QString& name);

private:
    void start(const QString& name);
    void stop(const QString& name);

    QString m_binDir;
    std::map<QString, std::unique_ptr<QProcess>> m_processes;
};
