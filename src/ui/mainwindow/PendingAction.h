#pragma once

#include <QString>

// A command of the main window that runs only after the user confirms it.
enum class PendingAction {
    stop,
    restart,
    stopService,
};

// The texts of the confirmation alert for one pending command.
struct Confirmation {
    QString title;
    QString message;
    QString destructiveButton;
};

Confirmation confirmationFor(PendingAction action);
