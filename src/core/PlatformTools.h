#pragma once

#include "CommandResult.h"
#include "ProcessRunner.h"

#include <QString>
#include <QStringList>

// Everything that differs between macOS and Linux: the system tools the controller runs, where
// fmsadmin is installed, the server's process names and how the background service is controlled
// as administrator. Tests and the simulated server point the paths at stand-ins.
struct PlatformTools {
    QString pgrep; // finds a process by its exact name
    QString ps;    // lists the executable names of all processes
    QStringList psArguments;
    QString scutil;                 // the computer's configured host name (macOS only; empty elsewhere)
    QString elevator;               // runs a command as administrator behind the system's dialog
    QString serviceHelper;          // the installed helper that only starts or stops the service; empty
                                    // where it is not installed (a build tree, macOS)
    QStringList fmsadminCandidates; // tried in order when no path is stored
    QString databaseProcessName;    // the Database Server process
    QString helperProcessName;      // runs whenever the background service is up
    QString serviceTool;            // the service manager the log names
    QString serviceLabel;           // the background service
    QString credentialService;      // the credential store's service name
    QString serverFolder;           // the server's installation folder: Data/, Data/Backups/, Logs/
    bool usesStandIns = false;      // a tool came from VANTOREL_TOOLS_DIR: the server is simulated

    // The platform's own tools and paths; each tool that the folder named by VANTOREL_TOOLS_DIR
    // holds (by file name) is taken from there instead, and an fmsadmin there is tried first;
    // either sets usesStandIns. VANTOREL_SERVER_DIR, when set, names the server's folder.
    static PlatformTools forThisSystem();

    // The first candidate that is an executable file, else "/usr/local/bin/fmsadmin".
    QString defaultFmsadminPath() const;

    // "launchctl start com.filemaker.fms" on macOS, "systemctl start fmshelper" on Linux.
    QString serviceCommand(const QString& action) const;

    // Runs the service command for `action` ("start" or "stop") as administrator after the
    // system's authentication dialog. A dismissed dialog gives a non-zero exit code with
    // "User canceled" in its output. Blocks; background threads only. It is a change: quitting
    // leaves it to finish; `control` may end it while it runs.
    CommandResult runElevated(const QString& action,
                              std::shared_ptr<ProcessRunner::RunControl> control = nullptr) const;

    // The argument vector handed to `elevator` for `action`: on Linux the installed helper when
    // there is one, so that the dialog shows its own prompt, else systemctl itself.
    QStringList elevatedArguments(const QString& action) const;

    // What the administrator dialog says it is for, e.g. "Vantorel wants to stop the FileMaker
    // Server service.". The polkit actions installed with the helper carry the same texts.
    static QString servicePrompt(const QString& action);

    // Where the package installs the helper (Linux).
    static QString installedServiceHelper();
};

inline constexpr char toolsDirVariable[] = "VANTOREL_TOOLS_DIR";
inline constexpr char serverDirVariable[] = "VANTOREL_SERVER_DIR";
