#pragma once

#include <QString>
#include <optional>

// The commands of vantorel-sim. Each prints what went wrong on standard error and returns the
// exit code of the command.
namespace SimLauncher {

struct StartOptions {
    QString user = QStringLiteral("admin");
    std::optional<QString> password; // chosen at random when not given
    int churnMs = 6000;              // 0: the clients stay as they are
    int delayMs = 0;
    qint64 watchPid = 0;
    // The server folder's newest backup is this old; its HTTPS certificate expires in this many
    // days (negative: expired that long ago), signed by its own key when selfSigned.
    double backupAgeHours = 7;
    int certificateDays = 400;
    bool certificateSelfSigned = false;
    int httpsPort = 0; // 0: a free one, written to the simulation's https-port file
};

// Prepares `folder` as a tools folder (fmsadmin and the administrator dialog under their system
// names) with a fresh state, starts the supervisor and returns once it answers and the server's
// processes run.
int start(const QString& folder, const StartOptions& options);

// Ends the simulation and returns once its supervisor and every stand-in process are gone.
// Succeeds when nothing runs there.
int stop(const QString& folder);

// Puts the running simulation back into the state it started in, clears its journal and lets
// the administrator dialog allow again.
int reset(const QString& folder);

// How the stand-in administrator dialog answers from now on: "allow", "dismiss" or "refuse".
int setDialogAnswer(const QString& folder, const QString& answer);

// Whether the server's Event.log gets errors and warnings from now on: "errors" (one of each is
// logged at once) or "normal".
int setEventMode(const QString& folder, const QString& mode);

// Rotates the server's Event.log: Event-old.log takes its lines, a new Event.log starts empty.
int rotateEventLog(const QString& folder);

// Whether the stand-in fmsadmin asks for a missing user name and password ("on", the default) or
// fails at once without them ("off"), as a tool under external sign-in that never prompts.
int setPrompts(const QString& folder, const QString& setting);

} // namespace SimLauncher
