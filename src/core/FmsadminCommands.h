#pragma once

#include <QString>
#include <QStringList>

// Every fmsadmin command line the program runs, built in one place. The Admin Console credentials
// are put on a line by one routine only, which also records where the password went: the log hides
// that element by its position, so no user name or password can steer what gets hidden.
struct FmsadminCredentials {
    QString username;
    QString password;
};

struct FmsadminCommand {
    QStringList arguments;
    qsizetype passwordIndex = -1; // the password's element in `arguments`; -1 when there is none

    // The arguments with the password, when there is one, replaced by six bullets.
    QStringList redactedArguments() const;
    // "fmsadmin " and the redacted arguments, as the log echoes a command.
    QString echo() const;
};

namespace FmsadminCommands {

// START, STOP or RESTART SERVER; "-f" forces clients off for STOP and RESTART.
FmsadminCommand server(const QString& verb, bool force, const FmsadminCredentials& credentials);

// The two listings; they run only with a user name, so the credentials are always on the line.
FmsadminCommand listClients(const FmsadminCredentials& credentials);
FmsadminCommand listFiles(const FmsadminCredentials& credentials);

// DISCONNECT CLIENT; "-m" and the message only when the trimmed message is not empty.
FmsadminCommand disconnectClient(const QString& clientID, const QString& message,
                                 const FmsadminCredentials& credentials);

// START, STOP or RESTART of one component process.
FmsadminCommand component(const QString& verb, const QString& processID, const FmsadminCredentials& credentials);

// AUTORESTART of one component: reading the option, and setting it on or off.
FmsadminCommand readAutoRestart(const QString& processID, const FmsadminCredentials& credentials);
FmsadminCommand setAutoRestart(const QString& processID, bool enabled, const FmsadminCredentials& credentials);

} // namespace FmsadminCommands
