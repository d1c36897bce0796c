/*
 * Carries a tool's output and exit code to and from JSON, and builds the replies for fmsadmin
 * errors.
 */
#include "CommandReply.h"

#include <QMap>

using namespace Qt::StringLiterals;

QJsonObject CommandReply::toJson() const
{
    return {{u"output"_s, output}, {u"exitCode"_s, exitCode}};
}

CommandReply CommandReply::fromJson(const QJsonObject& object)
{
    // A missing or non-numeric exitCode becomes 1, so an incomplete answer reads as failure, not
    // success.
    return {object.value(u"output"_s).toString(), object.value(u"exitCode"_s).toInt(1)};
}

CommandReply fmsadminError(int number)
{
    static const QMap<int, QString> texts = {
        {FmsadminError::accessDenied, u"Access denied"_s},
        {FmsadminError::invalidAccount, u"Invalid user account and/or password; please try again"_s},
        {FmsadminError::alreadyRunning, u"Service already running"_s},
        {FmsadminError::noSuchObject, u"Requested object does not exist"_s},
        {FmsadminError::hostUnreachable, u"Host unreachable"_s},
        {FmsadminError::invalidCommand, u"Invalid command"_s},
        {FmsadminError::invalidClientId, u"Disconnect Client invalid ID"_s},
        {FmsadminError::databaseState, u"Database is already in that state"_s},
    };
    // 10006 & 0xff is 22, which becomes the exit code; 256 would give 0, meaning success, and so
    // becomes 1. A number not in the table prints empty brackets.
    const int lowByte = number & 0xff;
    return {u"Error: "_s + QString::number(number) + u" ("_s + texts.value(number) + u')',
            lowByte ? lowByte : 1};
}
