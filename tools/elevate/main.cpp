// The stand-in administrator dialog, linked into a simulation folder as "pkexec" (Linux) or
// "osascript" (macOS). It "shows" the dialog by reading the simulation's dialog file, and on
// approval has the supervisor start or stop the simulated background service.

#include "AdministratorDialog.h"
#include "ControlChannel.h"
#include "SimLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int answerTimeoutMs = 120'000;

int finish(const CommandReply& reply)
{
    // Both tools report their failures on standard error.
    FILE* stream = reply.exitCode == 0 ? stdout : stderr;
    if (!reply.output.isEmpty())
        std::fputs((reply.output + u'\n').toUtf8().constData(), stream);
    return reply.exitCode;
}

} // namespace

int main(int argc, char* argv[])
{
    const QString invokedPath = QFile::decodeName(argv[0]);
    const SimLayout layout = SimLayout::forInvokedProgram(invokedPath);
    QCoreApplication app(argc, argv);
    const QString invokedName = QFileInfo(invokedPath).fileName();

    const std::optional<QString> action =
        AdministratorDialog::serviceAction(invokedName, app.arguments().mid(1));
    if (!action)
        return finish(
            {u"vantorel-sim: the stand-in administrator dialog only starts and stops the simulated service"_s,
             127});

    const AdministratorDialog::Answer answer = AdministratorDialog::answerFrom(layout.dialogFile());
    if (answer != AdministratorDialog::Answer::Allow)
        return finish(AdministratorDialog::declined(invokedName, answer));

    const auto reply = ControlChannel::ask(
        layout.socketPath(), {{u"request"_s, u"service"_s}, {u"action"_s, *action}}, answerTimeoutMs);
    if (!reply)
        return finish(
            {u"Failed to "_s + *action + u" the service: no simulation runs in "_s + layout.folder(), 1});
    return finish(CommandReply::fromJson(*reply));
}
