/*
 * Sorts command words into a kind plus the verb, component or argument that kind uses. Tests run
 * from the first word on, and the word count is part of each match, so surplus words lead to
 * Invalid.
 */
#include "FmsadminCommand.h"

using namespace Qt::StringLiterals;

FmsadminCommand classifyFmsadminCommand(const QStringList& words)
{
    using Kind = FmsadminCommand::Kind;
    // value() gives an empty string past the end, so short commands need no bounds checks here.
    const QString first = words.value(0);
    const QString second = words.value(1);
    const QString third = words.value(2);
    const qsizetype count = words.size();

    if (first == u"START"_s || first == u"STOP"_s || first == u"RESTART"_s) {
        // A target is required and nothing may follow it: START alone and START SERVER NOW are
        // both Invalid.
        if (count != 2)
            return {};
        if (second == u"SERVER"_s)
            return {Kind::Server, first, nullptr, {}};
        if (const SimComponent* component = findSimComponent(second))
            return {Kind::Component, first, component, {}};
        return {};
    }
    if (first == u"LIST"_s && count == 2) {
        if (second == u"CLIENTS"_s)
            return {Kind::ListClients, {}, nullptr, {}};
        if (second == u"FILES"_s)
            return {Kind::ListFiles, {}, nullptr, {}};
        if (second == u"SCHEDULES"_s)
            return {Kind::ListSchedules, {}, nullptr, {}};
        return {};
    }
    // Without an ID, DISCONNECT CLIENT disconnects every client.
    if (first == u"DISCONNECT"_s && second == u"CLIENT"_s && count <= 3)
        return {Kind::Disconnect, {}, nullptr, third};
    if (first == u"AUTORESTART"_s && (count == 2 || count == 3)) {
        const SimComponent* component = findSimComponent(second);
        // The third word is checked only when present. With two words the argument stays empty,
        // which tells the caller that neither ON nor OFF was given.
        if (!component || (count == 3 && third != u"ON"_s && third != u"OFF"_s))
            return {};
        return {Kind::AutoRestart, {}, component, third};
    }
    // Without a database, OPEN, CLOSE, PAUSE and RESUME apply to every one.
    if ((first == u"OPEN"_s || first == u"CLOSE"_s || first == u"PAUSE"_s || first == u"RESUME"_s) &&
        count <= 2)
        return {Kind::Database, first, nullptr, second};
    // Unlike the database verbs, a schedule command must name its ID.
    if ((first == u"RUN"_s || first == u"ENABLE"_s || first == u"DISABLE"_s) && second == u"SCHEDULE"_s &&
        count == 3)
        return {Kind::Schedule, first, nullptr, third};
    if (first == u"SEND"_s && count == 1)
        return {Kind::Send, {}, nullptr, {}};
    return {};
}
