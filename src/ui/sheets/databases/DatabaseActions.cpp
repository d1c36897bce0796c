/*
 * Maps each database state to the commands offered for it and supplies the translated texts for
 * buttons and alerts, without keeping any state of its own.
 */
#include "DatabaseActions.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace DatabaseActions {

QList<Action> available(DatabaseTable::State state)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a state is added.
    switch (state) {
    case DatabaseTable::State::normal:
        return {Action::close, Action::pause};
    case DatabaseTable::State::closed:
        return {Action::open};
    case DatabaseTable::State::paused:
        return {Action::resume};
    case DatabaseTable::State::unknown:
        break;
    }
    // An unknown state gives an empty list, which leaves the row without buttons and the buttons
    // under the table disabled.
    return {};
}

QString title(Action action)
{
    switch (action) {
    case Action::open:
        return QCoreApplication::translate("DatabaseActions", "Open");
    case Action::close:
        return QCoreApplication::translate("DatabaseActions", "Close");
    case Action::pause:
        return QCoreApplication::translate("DatabaseActions", "Pause");
    case Action::resume:
        return QCoreApplication::translate("DatabaseActions", "Resume");
    }
    return {};
}

QString closeAlertTitle(const QString& fileName)
{
    // The file name goes in after translation, so translators see one text with a %1 they can
    // place freely.
    return QCoreApplication::translate("DatabaseActions", "Close %1?").arg(fileName);
}

QString pauseAlertTitle(const QString& fileName)
{
    return QCoreApplication::translate("DatabaseActions", "Pause %1?").arg(fileName);
}

QString pauseAlertMessage()
{
    return QCoreApplication::translate("DatabaseActions", "Users cannot work in it until it is resumed.");
}

} // namespace DatabaseActions
