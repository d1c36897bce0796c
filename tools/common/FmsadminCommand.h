#pragma once

#include "SimComponents.h"

#include <QStringList>

// What an fmsadmin command line asks for, read from its command words.
struct FmsadminCommand {
    enum class Kind {
        Invalid,
        Server,
        Component,
        ListClients,
        ListFiles,
        Disconnect,
        AutoRestart,
        Database,
        Send,
        ListSchedules,
        Schedule
    };
    Kind kind = Kind::Invalid;
    QString verb;                            // START, STOP or RESTART for Server and Component;
                                             // OPEN, CLOSE, PAUSE or RESUME for Database;
                                             // RUN, ENABLE or DISABLE for Schedule
    const SimComponent* component = nullptr; // Component and AutoRestart
    QString argument; // the client ID, the ON/OFF of AutoRestart, the database, the schedule's
                      // ID; may be empty
};

// Words already upper-cased. Anything the simulated server does not know is Invalid.
FmsadminCommand classifyFmsadminCommand(const QStringList& words);
