#pragma once

#include <QString>

// Where one simulation keeps its parts. The simulation folder is the tools folder the program is
// pointed at (VANTOREL_TOOLS_DIR): it holds the stand-in tools under the system's names, and its
// subfolder "simulator" holds the supervisor's socket, the account, the recorded state and the
// links through which the stand-in server processes are started.
class SimLayout {
public:
    explicit SimLayout(const QString& folder);

    // The layout of the folder that holds `invokedPath`, the path a stand-in tool was run as
    // (its argv[0]). A symbolic link is deliberately not resolved: the link's folder is the
    // simulation, the file it points to is only the shared build output.
    static SimLayout forInvokedProgram(const QString& invokedPath);

    QString folder() const { return m_folder; }
    QString stateDir() const;
    QString socketPath() const;    // the supervisor's local socket
    QString passwordFile() const;  // the admin account's password, mode 600
    QString stateFile() const;     // JSON snapshot rewritten after every change
    QString journalFile() const;   // one JSON line per command received, without passwords
    QString dialogFile() const;    // how the stand-in administrator dialog answers
    QString noPromptFile() const;  // present: fmsadmin never prompts, as under external sign-in
    QString binDir() const;        // links named like the server's executables
    QString pidFile() const;       // the supervisor's process id
    QString supervisorLog() const; // the supervisor's standard error
    QString serverDir() const;     // the server's installation folder (VANTOREL_SERVER_DIR)
    QString httpsPortFile() const; // the port of the simulated HTTPS listener

private:
    QString m_folder;
};
