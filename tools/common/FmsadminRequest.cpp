/*
 * Turns command-line arguments into a request and carries it through JSON and back. Optional
 * values keep "not given" apart from "given but empty" all the way: parsing sets them only when
 * the option appears, toJson() leaves out unset ones, and fromJson() restores them by the presence
 * of the key.
 */
#include "FmsadminRequest.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Presence decides, not content: a key holding "" gives an empty string, and a value that is not a
// string also becomes an empty string.
std::optional<QString> optionalString(const QJsonObject& object, const QString& key)
{
    if (!object.contains(key))
        return std::nullopt;
    return object.value(key).toString();
}

} // namespace

QJsonObject FmsadminRequest::toJson() const
{
    QJsonObject object{{u"words"_s, QJsonArray::fromStringList(words)}, {u"yes"_s, yes}, {u"force"_s, force}};
    if (user)
        object.insert(u"user"_s, *user);
    if (password)
        object.insert(u"password"_s, *password);
    if (message)
        object.insert(u"message"_s, *message);
    if (delay)
        object.insert(u"delay"_s, *delay);
    if (client)
        object.insert(u"client"_s, *client);
    // Written only when set; fromJson() reads a missing key as false.
    if (stats)
        object.insert(u"stats"_s, true);
    return object;
}

FmsadminRequest FmsadminRequest::fromJson(const QJsonObject& object)
{
    FmsadminRequest request;
    for (const QJsonValue& word : object.value(u"words"_s).toArray())
        request.words << word.toString();
    request.user = optionalString(object, u"user"_s);
    request.password = optionalString(object, u"password"_s);
    request.message = optionalString(object, u"message"_s);
    request.delay = optionalString(object, u"delay"_s);
    request.client = optionalString(object, u"client"_s);
    request.stats = object.value(u"stats"_s).toBool();
    request.yes = object.value(u"yes"_s).toBool();
    request.force = object.value(u"force"_s).toBool();
    return request;
}

std::optional<FmsadminRequest> parseFmsadminArguments(const QStringList& arguments)
{
    FmsadminRequest request;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Set by options that take a value, so the lookup of the next argument is written once
        // below. A single "-" is no option and ends up among the words.
        std::optional<QString>* valueTarget = nullptr;
        if (argument == u"-y"_s || argument == u"--yes"_s)
            request.yes = true;
        else if (argument == u"-f"_s || argument == u"--force"_s)
            request.force = true;
        else if (argument == u"-s"_s || argument == u"--stats"_s)
            request.stats = true;
        else if (argument == u"-t"_s || argument == u"--gracetime"_s)
            valueTarget = &request.delay;
        else if (argument == u"-c"_s || argument == u"--client"_s)
            valueTarget = &request.client;
        else if (argument == u"-u"_s || argument == u"--username"_s)
            valueTarget = &request.user;
        else if (argument == u"-p"_s || argument == u"--password"_s)
            valueTarget = &request.password;
        else if (argument == u"-m"_s || argument == u"--message"_s)
            valueTarget = &request.message;
        else if (argument.startsWith(u'-') && argument.size() > 1)
            return std::nullopt;
        else
            request.words << argument.toUpper();

        // The value is taken unread and ++i skips it, so -m -y makes "-y" the message and does not
        // set yes. When an option is repeated, the last value wins.
        if (valueTarget) {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            *valueTarget = arguments.at(++i);
        }
    }
    return request;
}

bool needsConfirmation(const FmsadminRequest& request)
{
    // Looks only at the verb, so the caller has to weigh request.yes itself. An empty command
    // gives an empty verb and needs no confirmation.
    const QString verb = request.words.value(0);
    return verb == u"STOP"_s || verb == u"RESTART"_s || verb == u"DISCONNECT"_s || verb == u"CLOSE"_s ||
           verb == u"PAUSE"_s;
}
