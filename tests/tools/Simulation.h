#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

// One simulated FileMaker Server for a test, started with the real launcher in a private folder
// and stopped when the object goes. The simulation watches the test's own process, so it ends
// even when the test crashes.
class Simulation {
public:
    struct Run {
        QString output;      // standard output
        QString errorOutput; // standard error
        int exitCode = -1;
    };

    // `startArguments` are added to "vantorel-sim start <folder>"; by default the clients stay
    // as they are.
    explicit Simulation(const QStringList& startArguments = {QStringLiteral("--churn-ms"),
                                                             QStringLiteral("0")});
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    bool isStarted() const { return m_started.exitCode == 0; }
    const Run& startRun() const { return m_started; }

    // The tools folder: VANTOREL_TOOLS_DIR for the program.
    QString folder() const;
    QString fmsadminPath() const;
    QString user() const;
    QString password() const;
    // "-u", user, "-p", password.
    QStringList credentials() const;

    // Runs the stand-in fmsadmin the way the controller does: no shell, standard input the null
    // device, a session of its own.
    Run fmsadmin(const QStringList& arguments) const;
    // Runs a tool of the simulation folder ("pkexec", "fmsadmin", ...) the same way.
    Run tool(const QString& name, const QStringList& arguments) const;
    // Runs the launcher with `command`, the folder and `more`.
    Run launcher(const QString& command, const QStringList& more = {}) const;

    bool reset() const;
    bool stop();
    bool setDialogAnswer(const QString& answer) const;

    // The supervisor's record of the server (state.json) and of the commands it received.
    QJsonObject state() const;
    QList<QJsonObject> journal() const;

    // The command lines of every process that belongs to this simulation (the supervisor and its
    // stand-in processes), found by their paths in its folder.
    QStringList ownProcesses() const;

    // The processes of this simulation that the real pgrep -x finds under `name`. Other
    // processes of that name on the machine (another simulation, a test's stand-in) do not count.
    QList<qint64> pidsNamed(const QString& name) const;

    static QString launcherPath();
    // The executable names the real ps -axco command lists.
    static QStringList psNames();

private:
    static Run run(const QString& program, const QStringList& arguments);

    QTemporaryDir m_dir;
    Run m_started;
    bool m_stopped = false;
};
