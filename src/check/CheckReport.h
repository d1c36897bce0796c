#pragma once

#include "ServerStatus.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

// What one check found out: the figures each format prints, and what stood in the way.
struct CheckReport {
    struct DatabaseCounts {
        int normal = 0;
        int paused = 0;
        int closed = 0;
        int other = 0; // a status the table names in words of its own
        int total() const { return normal + paused + closed + other; }
    };

    std::optional<ServerStatus> status; // none: the process check gave no answer
    std::optional<int> clients;         // none unless LIST CLIENTS answered
    std::optional<DatabaseCounts> databases;
    QString missingCredentials; // why the listings were not run; empty when they were
    QStringList errors;         // each failure met, in the order met
    bool timedOut = false;
    bool refused = false; // the arguments or the credentials file were refused: nothing was checked
    QDateTime checkedAt;
    double durationSeconds = 0;
};
