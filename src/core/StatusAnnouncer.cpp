#include "StatusAnnouncer.h"

#include "CommandLine.h"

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
        return u"FileMaker Server is running again"_s;
    case ServerStatus::stopped:
        // The service coming up with the Database Server still stopped is not a stop.
        if (from == ServerStatus::running)
            return u"FileMaker Server stopped"_s;
        return std::nullopt;
    case ServerStatus::serviceOffline:
        return u"The FileMaker Server service is offline"_s;
    case ServerStatus::unknown:
        break;
    }
    return std::nullopt;
}

} // namespace

void StatusAnnouncer::commandStarted(OwnCommand command, const QDateTime&)
{
    m_commands[command] = std::nullopt;
}

void StatusAnnouncer::commandFinished(OwnCommand command, const QDateTime& at)
{
    m_commands[command] = at;
}

bool StatusAnnouncer::explainedByOwnCommand(ServerStatus status, const QDateTime& at) const
{
    for (const OwnCommand command : causesOf(status)) {
        const auto found = m_commands.find(command);
        if (found == m_commands.end())
            continue;
        const std::optional<QDateTime>& ended = found->second;
        if (!ended || ended->secsTo(at) <= ownCommandGraceSeconds)
            return true;
    }
    return false;
}

std::optional<QString> StatusAnnouncer::statusChecked(ServerStatus status, const QDateTime& at)
{
    const std::optional<ServerStatus> previous = m_last;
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
        return title + u": done."_s;
    return title + u": "_s + CommandLine::firstLineOrExitCode(output, exitCode);
}

QString announcementBody(const QString& serverName, const QDateTime& at, const QLocale& locale)
{
    // The long format gives the seconds; its time-zone fields ("t") are left out.
    QString format;
    bool quoted = false;
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            format.append(c);
    }
    return serverName + u" at "_s + locale.toString(at.time(), format.simplified());
}
