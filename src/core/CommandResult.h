#pragma once

#include <QString>

// What one external program left behind: its decoded output and its exit code.
struct CommandResult {
    // How the program came to an end. Anything but `exited` is told apart so that no message
    // passes it off as an ordinary exit status.
    enum class End {
        exited,      // it exited on its own; exitCode is its status
        bySignal,    // a signal ended it; exitCode is the signal's number
        timedOut,    // it gave no answer in time and was ended; exitCode is -1
        notLaunched, // it could not be started; exitCode is -1
        abandoned,   // the program quit while it ran; nobody reads this result
        statusLost,  // it ended, but its exit status could not be had; exitCode is -1
        refused,     // it asked again for an answer it was given at its prompt; exitCode is -1
        outputCut,   // a read that wrote more than is kept was ended; exitCode is -1
    };

    QString output;
    int exitCode = 0;
    End end = End::exited;

    friend bool operator==(const CommandResult&, const CommandResult&) = default;
};
