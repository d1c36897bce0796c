#pragma once

#include "CommandReply.h"

#include <QStringList>
#include <optional>

// The stand-in for the system's administrator dialog (pkexec on Linux, osascript on macOS): what
// the program asked it to run, and how the "user" answers.
namespace AdministratorDialog {

enum class Answer { Allow, Dismiss, Refuse };

// The service action ("start" or "stop") of the two command forms the program uses:
//   pkexec /usr/bin/systemctl start|stop fmshelper
//   pkexec <libexec>/vantorel/vantorel-service start|stop
//   osascript -e 'do shell script "launchctl start|stop com.filemaker.fms" with prompt "…" with administrator
//   privileges'
// Nothing for anything else: the stand-in runs no other command.
std::optional<QString> serviceAction(const QString& invokedName, const QStringList& arguments);

// The answer kept in the simulation's dialog file: "allow" (also when the file is missing),
// "dismiss" or "refuse".
Answer answerFrom(const QString& dialogFile);

// What pkexec or osascript print and return when the user dismisses the dialog or fails to
// authenticate.
CommandReply declined(const QString& invokedName, Answer answer);

} // namespace AdministratorDialog
