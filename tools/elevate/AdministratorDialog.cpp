#include "AdministratorDialog.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

bool isOsascript(const QString& invokedName)
{
    return invokedName == u"osascript"_s;
}

} // namespace

std::optional<QString> AdministratorDialog::serviceAction(const QString& invokedName,
                                                          const QStringList& arguments)
{
    if (isOsascript(invokedName)) {
        // The first capture is the action. The prompt may be any text without a double quote,
        // while the rest has to match literally.
        static const QRegularExpression script(
            uR"(^do shell script "launchctl (start|stop) com\.filemaker\.fms" with prompt "[^"]*" with administrator privileges$)"_s);
        if (arguments.size() != 2 || arguments.at(0) != u"-e"_s)
            return std::nullopt;
        const QRegularExpressionMatch match = script.match(arguments.at(1));
        return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
    }
    const bool systemctl = arguments.size() == 3 && arguments.at(0) == u"/usr/bin/systemctl"_s &&
                           arguments.at(2) == u"fmshelper"_s;
    // The installed program's helper, wherever its prefix put it.
    const bool helper = arguments.size() == 2 && arguments.at(0).startsWith(u'/') &&
                        arguments.at(0).endsWith(u"/vantorel/vantorel-service"_s);
    if (!systemctl && !helper)
        return std::nullopt;
    // Both accepted forms carry the action at index 1, and the size checks above guarantee that it
    // exists. "restart" yields nothing, even with systemctl and fmshelper around it.
    const QString& action = arguments.at(1);
    return action == u"start"_s || action == u"stop"_s ? std::optional(action) : std::nullopt;
}

AdministratorDialog::Answer AdministratorDialog::answerFrom(const QString& dialogFile)
{
    QFile file(dialogFile);
    if (!file.open(QIODevice::ReadOnly))
        return Answer::Allow;
    // Trimming lets the file end in a newline. The comparison is exact, so "Dismiss" or an empty
    // file falls through to Allow.
    const QByteArray word = file.readAll().trimmed();
    if (word == "dismiss")
        return Answer::Dismiss;
    if (word == "refuse")
        return Answer::Refuse;
    return Answer::Allow;
}

// Meant only for Dismiss and Refuse; any answer but Dismiss is worded as a refusal. osascript
// exits with 1 both times, so only the number in the text (-128 or -60007) separates the cases,
// whereas pkexec uses exit codes 126 and 127.
CommandReply AdministratorDialog::declined(const QString& invokedName, Answer answer)
{
    if (isOsascript(invokedName)) {
        if (answer == Answer::Dismiss)
            return {u"0:118: execution error: User canceled. (-128)"_s, 1};
        return {u"0:118: execution error: The administrator user name or password was incorrect. (-60007)"_s,
                1};
    }
    if (answer == Answer::Dismiss)
        return {u"Error executing command as another user: Request dismissed"_s, 126};
    return {u"Error executing command as another user: Not authorized\n\nThis incident has been reported."_s,
            127};
}
