#include "PendingAction.h"

using namespace Qt::StringLiterals;

Confirmation confirmationFor(PendingAction action)
{
    switch (action) {
    case PendingAction::stop:
        return {u"Stop FileMaker Server?"_s, u"All connected clients will be disconnected."_s, u"Stop"_s};
    case PendingAction::restart:
        return {u"Restart FileMaker Server?"_s,
                u"The Database Server will stop and then start again, disconnecting all clients."_s,
                u"Restart"_s};
    case PendingAction::stopService:
        return {u"Stop the FileMaker Server service?"_s,
                u"This stops the entire FileMaker Server background service, not just the Database Server. "
                u"Admin authentication will be required."_s,
                u"Stop Service"_s};
    }
    return {};
}
