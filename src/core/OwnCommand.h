#pragma once

#include <QMetaType>
#include <QString>

// A Database Server or service command this program runs at the user's request. The program's own
// commands explain the status changes that follow them.
enum class OwnCommand {
    startServer,
    stopServer,
    restartServer,
    startService,
    stopService,
};

// "Stop Database Server", "Start Server Service", ...
QString ownCommandTitle(OwnCommand command);

// The command for an fmsadmin verb ("START", "STOP", "RESTART") or a service action ("start",
// "stop").
OwnCommand ownServerCommand(const QString& verb);
OwnCommand ownServiceCommand(const QString& action);

Q_DECLARE_METATYPE(OwnCommand)
