#pragma once

#include <QMetaType>

// What is known about the FileMaker Server on this machine.
enum class ServerStatus {
    running,        // the Database Server process runs
    stopped,        // only the background service's helper runs
    serviceOffline, // neither runs, but fmsadmin is installed
    unknown,        // neither runs and fmsadmin is missing; also before the first check
};

// How the log text is coloured.
enum class LogStatus {
    neutral,
    success,
    error,
};
