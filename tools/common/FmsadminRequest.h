#pragma once

#include <QJsonObject>
#include <QStringList>
#include <optional>

// One fmsadmin command line, read the way the real tool reads it: command words in any case,
// options anywhere among them.
struct FmsadminRequest {
    QStringList words; // upper-cased, e.g. {"DISCONNECT", "CLIENT", "12"}
    std::optional<QString> user;
    std::optional<QString> password;
    std::optional<QString> message;
    std::optional<QString> delay;  // -t: seconds before CLOSE closes the file
    std::optional<QString> client; // -c: the one client SEND writes to
    bool stats = false;            // -s: LIST FILES as a table with each file's state
    bool yes = false;
    bool force = false;

    // The form sent to the supervisor; the password travels only over its private socket.
    QJsonObject toJson() const;
    static FmsadminRequest fromJson(const QJsonObject& object);
};

// Options: -y/--yes, -f/--force, -s/--stats, -u/--username, -p/--password, -m/--message,
// -t/--gracetime, -c/--client (the last five take the next argument as their value, even when it is empty or
// starts with "-"). Returns nothing for an unknown option or an option without its value.
std::optional<FmsadminRequest> parseFmsadminArguments(const QStringList& arguments);

// Whether the command takes something away (a server, a component, a client) and therefore asks
// "(y, n)" first unless -y was given.
bool needsConfirmation(const FmsadminRequest& request);
