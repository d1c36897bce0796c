#pragma once

#include "DatabaseTable.h"

#include <QList>
#include <QString>

// What the databases sheet offers per row, and the texts that depend on a row.
namespace DatabaseActions {

enum class Action { open, close, pause, resume };

// The commands a database in `state` allows, in the order their buttons are shown: Open for a
// closed one, Close and Pause for a normal one, Resume for a paused one, none for any other state.
QList<Action> available(DatabaseTable::State state);

// The button's title: "Open", "Close", "Pause" or "Resume".
QString title(Action action);

// "Close <file>?"
QString closeAlertTitle(const QString& fileName);
// "Pause <file>?" and its message "Users cannot work in it until it is resumed."
QString pauseAlertTitle(const QString& fileName);
QString pauseAlertMessage();

} // namespace DatabaseActions
