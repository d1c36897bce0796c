#pragma once

#include "OwnCommand.h"
#include "ServerStatus.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// Decides which status changes are news to the user. A change is news when it is not the first
// check after start and the program's latest command could not have caused it: that command is
// still running or ended within the last few seconds, and it leads to the status found. What the
// user did themselves needs no announcement; a command followed by another explains nothing more.
class StatusAnnouncer {
public:
    // How long after the program's own command a matching change is still taken as its doing.
    static constexpr qint64 ownCommandGraceSeconds = 10;

    void commandStarted(OwnCommand command, const QDateTime& at);
    void commandFinished(OwnCommand command, const QDateTime& at);
    // No command runs any more, however the last one ended (a cancelled one reports no end).
    void noCommandRunning(const QDateTime& at);

    // The title of the announcement for a check that found `status` at `at`, if any:
    // "FileMaker Server stopped", "The FileMaker Server service is offline" or
    // "FileMaker Server is running again".
    std::optional<QString> statusChecked(ServerStatus status, const QDateTime& at);

private:
    bool explainedByOwnCommand(ServerStatus status, const QDateTime& at) const;

    struct Latest {
        OwnCommand command;
        std::optional<QDateTime> ended; // none while it runs
    };

    std::optional<ServerStatus> m_last;
    std::optional<Latest> m_latest;
};

// "<command title>: done." after a success, else "<command title>: " and the first line of the
// tool's output (or its exit code).
QString commandOutcomeText(OwnCommand command, int exitCode, const QString& output);

// The body of an announcement: the server's name and the time of day, "vm at 21:04:17".
QString announcementBody(const QString& serverName, const QDateTime& at, const QLocale& locale = QLocale());
