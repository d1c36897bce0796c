#pragma once

#include "TerminalDialogue.h"

#include <QString>
#include <QStringList>
#include <optional>

// Every fmsadmin command line the program runs, built in one place. The Admin Console credentials
// are placed by one routine only. The password goes to fmsadmin's own prompt on a terminal, never
// onto the line, which every account of the machine can read while the command runs; only where
// the user asked for it (a server whose fmsadmin does not prompt) it is put on the line, and the
// routine records where: the log hides that element by its position, so no user name or password
// can steer what gets hidden.
struct FmsadminCredentials {
    FmsadminCredentials(QString username = {}, QString password = {}, bool passwordOnCommandLine = false)
        : username(std::move(username))
        , password(std::move(password))
        , passwordOnCommandLine(passwordOnCommandLine)
    {
    }

    QString username;
    QString password;
    bool passwordOnCommandLine = false; // "-p" and the password instead of the prompt
};

struct FmsadminCommand {
    QStringList arguments;
    // Only when the password is on the line: its element in `arguments`; -1 when there is none.
    qsizetype passwordIndex = -1;
    // What fmsadmin's sign-in prompts are answered with; none for a command that carries no
    // credentials, which then runs without a terminal, as before.
    std::optional<TerminalAnswers> promptAnswers = std::nullopt;

    // The arguments with the password, when there is one, replaced by six bullets.
    QStringList redactedArguments() const;
    // "fmsadmin " and the redacted arguments, as the log echoes a command.
    QString echo() const;
};

namespace FmsadminCommands {

// START, STOP or RESTART SERVER; "-f" forces clients off for STOP and RESTART.
FmsadminCommand server(const QString& verb, bool force, const FmsadminCredentials& credentials);

// The two listings; they run only with a user name, so they always carry the credentials.
FmsadminCommand listClients(const FmsadminCredentials& credentials);
FmsadminCommand listFiles(const FmsadminCredentials& credentials);

// DISCONNECT CLIENT; "-m" and the message only when the trimmed message is not empty.
FmsadminCommand disconnectClient(const QString& clientID, const QString& message,
                                 const FmsadminCredentials& credentials);

// START, STOP or RESTART of one component process.
FmsadminCommand component(const QString& verb, const QString& processID,
                          const FmsadminCredentials& credentials);

// AUTORESTART of one component: reading the option, and setting it on or off.
FmsadminCommand readAutoRestart(const QString& processID, const FmsadminCredentials& credentials);
FmsadminCommand setAutoRestart(const QString& processID, bool enabled,
                               const FmsadminCredentials& credentials);

// LIST FILES -s: the hosted databases as a table with their state.
FmsadminCommand listFilesDetailed(const FmsadminCredentials& credentials);

// OPEN, PAUSE and RESUME of one database, named by its ID or its file name.
FmsadminCommand openDatabase(const QString& database, const FmsadminCredentials& credentials);
FmsadminCommand pauseDatabase(const QString& database, const FmsadminCredentials& credentials);
FmsadminCommand resumeDatabase(const QString& database, const FmsadminCredentials& credentials);

// CLOSE of one database: "-m" and the message, unchanged, unless it is blank; "-t" and the delay
// in seconds always, so the tool's own default delay never applies.
FmsadminCommand closeDatabase(const QString& database, const QString& message, int delaySeconds,
                              const FmsadminCredentials& credentials);

// SEND of a message, unchanged, to one client ("-c") or to every client when there is no ID.
FmsadminCommand sendMessage(const std::optional<QString>& clientID, const QString& message,
                            const FmsadminCredentials& credentials);

// LIST SCHEDULES -s: the server's schedules as a table.
FmsadminCommand listSchedules(const FmsadminCredentials& credentials);

// RUN, ENABLE and DISABLE of one schedule, named by its ID.
FmsadminCommand runSchedule(const QString& schedule, const FmsadminCredentials& credentials);
FmsadminCommand enableSchedule(const QString& schedule, const FmsadminCredentials& credentials);
FmsadminCommand disableSchedule(const QString& schedule, const FmsadminCredentials& credentials);

} // namespace FmsadminCommands
