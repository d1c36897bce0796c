/*
 * Compares each status check with the one before, words a title for a change worth telling, and
 * withholds it when the program's own latest command accounts for it. The command methods keep a
 * single record, m_latest, which statusChecked() consults through explainedByOwnCommand(), so they
 * have to be called before the check that sees the command's effect. Two free functions word a
 * command's outcome and the body of an announcement.
 */
#include "StatusAnnouncer.h"

#include "CommandLine.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The commands of this program that may end in `status`.
std::vector<OwnCommand> causesOf(ServerStatus status)
{
    switch (status) {
    case ServerStatus::running:
        return {OwnCommand::startServer, OwnCommand::restartServer, OwnCommand::startService};
    case ServerStatus::stopped:
        return {OwnCommand::stopServer, OwnCommand::restartServer};
    case ServerStatus::serviceOffline:
        return {OwnCommand::stopService};
    case ServerStatus::unknown:
        break;
    }
    return {};
}

std::optional<QString> announcementTitle(ServerStatus from, ServerStatus to)
{
    if (from == to)
        return std::nullopt;
    switch (to) {
    case ServerStatus::running:
        return QCoreApplication::translate("StatusAnnouncer", "FileMaker Server is running again");
    case ServerStatus::stopped:
        // The service coming up with the Database Server still stopped is not a stop.
        if (from == ServerStatus::running)
            return QCoreApplication::translate("StatusAnnouncer", "FileMaker Server stopped");
        return std::nullopt;
    case ServerStatus::serviceOffline:
        return QCoreApplication::translate("StatusAnnouncer", "The FileMaker Server service is offline");
    case ServerStatus::unknown:
        break;
    }
    return std::nullopt;
}

} // namespace

void StatusAnnouncer::commandStarted(OwnCommand command, const QDateTime&)
{
    // Replaces the record of any earlier command; the empty end time marks this one as running.
    m_latest = Latest{command, std::nullopt};
}

void StatusAnnouncer::commandFinished(OwnCommand command, const QDateTime& at)
{
    m_latest = Latest{command, at};
}

void StatusAnnouncer::noCommandRunning(const QDateTime& at)
{
    // An end already recorded is kept, so a later call does not lengthen the grace period.
    if (m_latest && !m_latest->ended)
        m_latest->ended = at;
}

bool StatusAnnouncer::explainedByOwnCommand(ServerStatus status, const QDateTime& at) const
{
    if (!m_latest)
        return false;
    const std::vector<OwnCommand> causes = causesOf(status);
    if (std::find(causes.begin(), causes.end(), m_latest->command) == causes.end())
        return false;
    // A command that ended at 21:04:00 explains a check at 21:04:10 (10 <= 10) but not one at
    // 21:04:11.
    return !m_latest->ended || m_latest->ended->secsTo(at) <= ownCommandGraceSeconds;
}

std::optional<QString> StatusAnnouncer::statusChecked(ServerStatus status, const QDateTime& at)
{
    const std::optional<ServerStatus> previous = m_last;
    // Stored before any return, so a change that is not announced still becomes the base of the
    // next comparison and does not surface later.
    m_last = status;
    if (!previous)
        return std::nullopt;
    std::optional<QString> title = announcementTitle(*previous, status);
    if (title && explainedByOwnCommand(status, at))
        return std::nullopt;
    return title;
}

QString commandOutcomeText(OwnCommand command, int exitCode, const QString& output)
{
    const QString title = ownCommandTitle(command);
    if (exitCode == 0)
        return QCoreApplication::translate("StatusAnnouncer", "%1: done.").arg(title);
    // Both values go into one arg() call, so a "%1" or "%2" in the tool's output is not taken for
    // a placeholder.
    return QCoreApplication::translate("StatusAnnouncer", "%1: %2")
        .arg(title, CommandLine::firstLineOrEnding(CommandResult{output, exitCode}));
}

QString announcementBody(const QString& serverName, const QDateTime& at, const QLocale& locale)
{
    // The long format gives the seconds; its time-zone fields ("t") are left out.
    QString format;
    // Text in quotes is literal in a time format, so a "t" there is kept: "HH:mm 't' t" loses only
    // its last letter, and simplified() then trims the space left behind.
    bool quoted = false;
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            format.append(c);
    }
    return QCoreApplication::translate("StatusAnnouncer", "%1 at %2")
        .arg(serverName, locale.toString(at.time(), format.simplified()));
}
