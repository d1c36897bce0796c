#pragma once

#include "CommandResult.h"

#include <QStringList>

namespace ProcessRunner {

// Runs `path` with `arguments` (no shell), standard input the null device, in a session of its
// own so it can never read a terminal. Blocks until the child ends; never call it on the GUI thread.
// Both output streams are collected while the child runs. Output that is not UTF-8 counts as empty;
// the two non-empty texts are joined with "\n", "(no output)" when both are empty. A child that
// cannot be started gives "Failed to launch fmsadmin: <reason>" and exit code -1.
CommandResult runProcess(const QString& path, const QStringList& arguments);

// Runs `path` with `arguments`, discarding all output, and tells whether it exited with 0.
// A child that cannot be started counts as a non-zero exit.
bool runQuietly(const QString& path, const QStringList& arguments);

// Kills the children of every runProcess call in flight and makes later calls fail at once.
// Called when the program quits, so that a hung tool cannot keep the process alive.
void terminateAll();

// Undoes terminateAll(); for tests that need the runner again afterwards.
void allowRuns();

// The joining and decoding rules of runProcess, on bytes already collected.
QString combineOutput(const QByteArray& standardOutput, const QByteArray& standardError);

} // namespace ProcessRunner
