#include "FmsadminCommands.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

enum class Credentials {
    always,    // the credentials even when the user name is empty
    whenNamed, // the same, but nothing at all without a user name
};

// The one place the credentials go into a command: "-u" and the user name on the line (it is no
// secret, and the log then shows who ran the command), the password to the prompt. Only when asked
// for, today's "-u", user, "-p", password, all on the line.
void appendCredentials(FmsadminCommand& command, const FmsadminCredentials& credentials, Credentials rule)
{
    if (rule == Credentials::whenNamed && credentials.username.isEmpty())
        return;
    if (credentials.passwordOnCommandLine) {
        command.arguments << u"-u"_s << credentials.username << u"-p"_s;
        command.passwordIndex = command.arguments.size();
        command.arguments << credentials.password;
        return;
    }
    // Without a name the tool asks for one; an empty answer takes the default it offers.
    if (!credentials.username.isEmpty())
        command.arguments << u"-u"_s << credentials.username;
    command.promptAnswers = TerminalAnswers{credentials.username, credentials.password};
}

FmsadminCommand startedWith(QStringList words)
{
    FmsadminCommand command;
    command.arguments = std::move(words);
    return command;
}

} // namespace

QStringList FmsadminCommand::redactedArguments() const
{
    QStringList redacted = arguments;
    if (passwordIndex >= 0 && passwordIndex < redacted.size())
        redacted[passwordIndex] = u"\u2022\u2022\u2022\u2022\u2022\u2022"_s;
    return redacted;
}

namespace {

// An argument as a shell would take it back: in double quotes when it is empty or holds white
// space, quotes, a backslash or control characters, or is a message that starts with a dash (which
// would otherwise read as an option); inside, line breaks and tabs are written as \n, \r and \t,
// and quotes, backslashes, dollars and backquotes get a backslash. Everything else as it is.
QString quotedForEcho(const QString& argument, bool isMessage)
{
    const bool needsQuotes = argument.isEmpty() || (isMessage && argument.startsWith(u'-')) ||
                             std::any_of(argument.begin(), argument.end(), [](QChar c) {
                                 return c.isSpace() || c.category() == QChar::Other_Control || c == u'"' ||
                                        c == u'\'' || c == u'\\' || c == u'$' || c == u'`';
                             });
    if (!needsQuotes)
        return argument;
    QString quoted = u"\""_s;
    for (QChar c : argument) {
        switch (c.unicode()) {
        case u'\n':
            quoted += u"\\n"_s;
            break;
        case u'\r':
            quoted += u"\\r"_s;
            break;
        case u'\t':
            quoted += u"\\t"_s;
            break;
        case u'"':
        case u'\\':
        case u'$':
        case u'`':
            quoted += u'\\';
            quoted += c;
            break;
        default:
            quoted += c;
        }
    }
    quoted += u'"';
    return quoted;
}

} // namespace

QString FmsadminCommand::echo() const
{
    const QStringList redacted = redactedArguments();
    QStringList shown;
    shown.reserve(redacted.size());
    for (qsizetype i = 0; i < redacted.size(); ++i) {
        // The bullets stand for the password; they are not what ran, so they are never quoted.
        if (i == passwordIndex) {
            shown.append(redacted[i]);
            continue;
        }
        const bool isMessage = i > 0 && redacted[i - 1] == u"-m"_s;
        shown.append(quotedForEcho(redacted[i], isMessage));
    }
    return u"fmsadmin "_s + shown.join(u' ');
}

FmsadminCommand FmsadminCommands::server(const QString& verb, bool force,
                                         const FmsadminCredentials& credentials)
{
    FmsadminCommand command = startedWith({verb, u"SERVER"_s, u"-y"_s});
    appendCredentials(command, credentials, Credentials::whenNamed);
    if (force)
        command.arguments << u"-f"_s;
    return command;
}

FmsadminCommand FmsadminCommands::listClients(const FmsadminCredentials& credentials)
{
    FmsadminCommand command = startedWith({u"LIST"_s, u"CLIENTS"_s});
    appendCredentials(command, credentials, Credentials::always);
    command.arguments << u"-y"_s;
    return command;
}

FmsadminCommand FmsadminCommands::listFiles(const FmsadminCredentials& credentials)
{
    FmsadminCommand command = startedWith({u"LIST"_s, u"FILES"_s});
    appendCredentials(command, credentials, Credentials::always);
    command.arguments << u"-y"_s;
    return command;
}

FmsadminCommand FmsadminCommands::disconnectClient(const QString& clientID, const QString& message,
                                                   const FmsadminCredentials& credentials)
{
    FmsadminCommand command = startedWith({u"DISCONNECT"_s, u"CLIENT"_s, clientID});
    appendCredentials(command, credentials, Credentials::always);
    command.arguments << u"-y"_s;
    // Inner line breaks stay; only the ends are trimmed.
    const QString trimmed = message.trimmed();
    if (!trimmed.isEmpty())
        command.arguments << u"-m"_s << trimmed;
    return command;
}

FmsadminCommand FmsadminCommands::component(const QString& verb, const QString& processID,
                                            const FmsadminCredentials& credentials)
{
    FmsadminCommand command = startedWith({verb, processID, u"-y"_s});
    appendCredentials(command, credentials, Credentials::whenNamed);
    return command;
}

FmsadminCommand FmsadminCommands::readAutoRestart(const QString& processID,
                                                  const FmsadminCredentials& credentials)
{
    FmsadminCommand command = startedWith({u"AUTORESTART"_s, processID, u"-y"_s});
    appendCredentials(command, credentials, Credentials::whenNamed);
    return command;
}

FmsadminCommand FmsadminCommands::setAutoRestart(const QString& processID, bool enabled,
                                                 const FmsadminCredentials& credentials)
{
    FmsadminCommand command =
        startedWith({u"AUTORESTART"_s, processID, enabled ? u"ON"_s : u"OFF"_s, u"-y"_s});
    appendCredentials(command, credentials, Credentials::whenNamed);
    return command;
}

FmsadminCommand FmsadminCommands::listFilesDetailed(const FmsadminCredentials& credentials)
{
    FmsadminCommand command = startedWith({u"LIST"_s, u"FILES"_s, u"-s"_s});
    appendCredentials(command, credentials, Credentials::always);
    command.arguments << u"-y"_s;
    return command;
}

namespace {

FmsadminCommand databaseVerb(const QString& verb, const QString& database,
                             const FmsadminCredentials& credentials)
{
    FmsadminCommand command = startedWith({verb, database, u"-y"_s});
    appendCredentials(command, credentials, Credentials::always);
    return command;
}

} // namespace

FmsadminCommand FmsadminCommands::openDatabase(const QString& database,
                                               const FmsadminCredentials& credentials)
{
    return databaseVerb(u"OPEN"_s, database, credentials);
}

FmsadminCommand FmsadminCommands::pauseDatabase(const QString& database,
                                                const FmsadminCredentials& credentials)
{
    return databaseVerb(u"PAUSE"_s, database, credentials);
}

FmsadminCommand FmsadminCommands::resumeDatabase(const QString& database,
                                                 const FmsadminCredentials& credentials)
{
    return databaseVerb(u"RESUME"_s, database, credentials);
}

FmsadminCommand FmsadminCommands::closeDatabase(const QString& database, const QString& message,
                                                int delaySeconds, const FmsadminCredentials& credentials)
{
    FmsadminCommand command = databaseVerb(u"CLOSE"_s, database, credentials);
    // The users read the message as it was typed: quotes, line breaks and a leading dash included.
    if (!message.trimmed().isEmpty())
        command.arguments << u"-m"_s << message;
    command.arguments << u"-t"_s << QString::number(delaySeconds);
    return command;
}

FmsadminCommand FmsadminCommands::sendMessage(const std::optional<QString>& clientID, const QString& message,
                                              const FmsadminCredentials& credentials)
{
    FmsadminCommand command = startedWith({u"SEND"_s});
    if (clientID)
        command.arguments << u"-c"_s << *clientID;
    command.arguments << u"-m"_s << message;
    appendCredentials(command, credentials, Credentials::always);
    return command;
}

FmsadminCommand FmsadminCommands::listSchedules(const FmsadminCredentials& credentials)
{
    FmsadminCommand command = startedWith({u"LIST"_s, u"SCHEDULES"_s, u"-s"_s});
    appendCredentials(command, credentials, Credentials::always);
    command.arguments << u"-y"_s;
    return command;
}

namespace {

FmsadminCommand scheduleVerb(const QString& verb, const QString& schedule,
                             const FmsadminCredentials& credentials)
{
    FmsadminCommand command = startedWith({verb, u"SCHEDULE"_s, schedule, u"-y"_s});
    appendCredentials(command, credentials, Credentials::always);
    return command;
}

} // namespace

FmsadminCommand FmsadminCommands::runSchedule(const QString& schedule, const FmsadminCredentials& credentials)
{
    return scheduleVerb(u"RUN"_s, schedule, credentials);
}

FmsadminCommand FmsadminCommands::enableSchedule(const QString& schedule,
                                                 const FmsadminCredentials& credentials)
{
    return scheduleVerb(u"ENABLE"_s, schedule, credentials);
}

FmsadminCommand FmsadminCommands::disableSchedule(const QString& schedule,
                                                  const FmsadminCredentials& credentials)
{
    return scheduleVerb(u"DISABLE"_s, schedule, credentials);
}
