/*
 * Maps the words of a server or service request to an OwnCommand and gives each command its
 * translated title.
 */
#include "OwnCommand.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString ownCommandTitle(OwnCommand command)
{
    switch (command) {
    case OwnCommand::startServer:
        return QCoreApplication::translate("OwnCommand", "Start Database Server");
    case OwnCommand::stopServer:
        return QCoreApplication::translate("OwnCommand", "Stop Database Server");
    case OwnCommand::restartServer:
        return QCoreApplication::translate("OwnCommand", "Restart Database Server");
    case OwnCommand::startService:
        return QCoreApplication::translate("OwnCommand", "Start Server Service");
    case OwnCommand::stopService:
        return QCoreApplication::translate("OwnCommand", "Stop Server Service");
    }
    // Without a default label the compiler can warn about an enumerator that has no title; a value
    // outside the enum gets an empty string.
    return {};
}

OwnCommand ownServerCommand(const QString& verb)
{
    if (verb.compare(u"STOP"_s, Qt::CaseInsensitive) == 0)
        return OwnCommand::stopServer;
    if (verb.compare(u"RESTART"_s, Qt::CaseInsensitive) == 0)
        return OwnCommand::restartServer;
    // Anything but the two verbs above, an empty string included, counts as a start, so a new verb
    // needs its own test.
    return OwnCommand::startServer;
}

OwnCommand ownServiceCommand(const QString& action)
{
    // "restart" would come out as startService here.
    return action.compare(u"stop"_s, Qt::CaseInsensitive) == 0 ? OwnCommand::stopService
                                                               : OwnCommand::startService;
}
