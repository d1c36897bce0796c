#pragma once

#include <QJsonObject>
#include <QString>

// What a stand-in tool prints and the exit code it ends with.
struct CommandReply {
    QString output;
    int exitCode = 0;

    QJsonObject toJson() const;
    static CommandReply fromJson(const QJsonObject& object);
};

// fmsadmin's error numbers as the simulator uses them.
namespace FmsadminError {
inline constexpr int accessDenied = 9; // a password refused at the prompt a second time
inline constexpr int invalidAccount = 212;
inline constexpr int alreadyRunning = 10006;
inline constexpr int noSuchObject = 10007;
inline constexpr int hostUnreachable = 10502;
inline constexpr int invalidCommand = 11000;
inline constexpr int invalidClientId = 11005;
inline constexpr int databaseState = 10600; // the simulator's own number: no real one is known
} // namespace FmsadminError

// "Error: <number> (<text>)" and a non-zero exit code: the number's low byte, as a shell would
// see the number passed to exit(), or 1 where that byte is 0.
CommandReply fmsadminError(int number);
