/*
 * Gives each pending command the translated title, message and button text for its confirmation.
 * Nothing is stored, so the texts are looked up again on every call.
 */
#include "PendingAction.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

Confirmation confirmationFor(PendingAction action)
{
    // There is no default case, so a compiler that checks enum switches can point out an
    // enumerator added without its texts.
    switch (action) {
    case PendingAction::stop:
        return {QCoreApplication::translate("PendingAction", "Stop FileMaker Server?"),
                QCoreApplication::translate("PendingAction", "All connected clients will be disconnected."),
                QCoreApplication::translate("PendingAction", "Stop")};
    case PendingAction::restart:
        return {QCoreApplication::translate("PendingAction", "Restart FileMaker Server?"),
                QCoreApplication::translate(
                    "PendingAction",
                    "The Database Server will stop and then start again, disconnecting all clients."),
                QCoreApplication::translate("PendingAction", "Restart")};
    case PendingAction::stopService:
        return {QCoreApplication::translate("PendingAction", "Stop the FileMaker Server service?"),
                QCoreApplication::translate(
                    "PendingAction",
                    "This stops the entire FileMaker Server background service, not just the "
                    "Database Server. Admin authentication will be required."),
                QCoreApplication::translate("PendingAction", "Stop Service")};
    }
    // Reached only with a value outside the enumerators; all three strings are then empty.
    return {};
}
