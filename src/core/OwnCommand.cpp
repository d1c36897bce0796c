#include "OwnCommand.h"

using namespace Qt::StringLiterals;

QString ownCommandTitle(OwnCommand command)
{
    switch (command) {
    case OwnCommand::startServer:
        return u"Start Database Server"_s;
    case OwnCommand::stopServer:
        return u"Stop Database Server"_s;
    case OwnCommand::restartServer:
        return u"Restart Database Server"_s;
    case OwnCommand::startService:
        return u"Start Server Service"_s;
    case OwnCommand::stopService:
        return u"Stop Server Service"_s;
    }
    return {};
}

OwnCommand ownServerCommand(const QString& verb)
{
    if (verb.compare(u"STOP"_s, Qt::CaseInsensitive) == 0)
        return OwnCommand::stopServer;
    if (verb.compare(u"RESTART"_s, Qt::CaseInsensitive) == 0)
        return OwnCommand::restartServer;
    return OwnCommand::startServer;
}

OwnCommand ownServiceCommand(const QString& action)
{
    return action.compare(u"stop"_s, Qt::CaseInsensitive) == 0 ? OwnCommand::stopService
                                                               : OwnCommand::startService;
}
