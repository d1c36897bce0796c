// The stand-in fmsadmin of the simulated FileMaker Server. It keeps no state of its own: it reads
// its command line as the real tool does, asks for what is missing, and hands the command to the
// supervisor of the simulation whose folder holds the file it was run as.

#include "CommandReply.h"
#include "ControlChannel.h"
#include "FmsadminCommand.h"
#include "FmsadminRequest.h"
#include "SimLayout.h"
#include "TerminalPrompt.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int answerTimeoutMs = 120'000;

int finish(const CommandReply& reply)
{
    QString text = reply.output;
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
    return reply.exitCode;
}

// Ends the current prompt's line before the error, as a terminal would show it.
int failAfterPrompt(int error)
{
    std::fputs("\n", stdout);
    return finish(fmsadminError(error));
}

} // namespace

int main(int argc, char* argv[])
{
    const SimLayout layout = SimLayout::forInvokedProgram(QFile::decodeName(argv[0]));
    QCoreApplication app(argc, argv);

    std::optional<FmsadminRequest> request = parseFmsadminArguments(app.arguments().mid(1));
    if (!request || classifyFmsadminCommand(request->words).kind == FmsadminCommand::Kind::Invalid)
        return finish(fmsadminError(FmsadminError::invalidCommand));

    // Under external sign-in the real tool asks for nothing; without the account it is refused.
    const bool mayPrompt = !QFile::exists(layout.noPromptFile());
    if ((!request->user || !request->password) && !mayPrompt)
        return finish(fmsadminError(FmsadminError::invalidAccount));
    if (!request->user) {
        const std::optional<QString> user = promptLine(u"username (admin): "_s, false);
        if (!user)
            return failAfterPrompt(FmsadminError::invalidAccount);
        request->user = user->isEmpty() ? u"admin"_s : *user;
    }
    const bool passwordPrompted = !request->password;
    if (passwordPrompted) {
        request->password = promptLine(u"password: "_s, true);
        if (!request->password)
            return failAfterPrompt(FmsadminError::invalidAccount);
    }
    if (needsConfirmation(*request) && !request->yes) {
        const std::optional<QString> answer =
            promptLine(u"fmsadmin: really "_s + request->words.join(u' ').toLower() + u"? (y, n) "_s, false);
        const QString word = answer.value_or(QString()).trimmed().toLower();
        if (word != u"y"_s && word != u"yes"_s)
            return finish({answer ? u"Command cancelled."_s : u"\nCommand cancelled."_s, 1});
    }

    const auto ask = [&] {
        const auto answer = ControlChannel::ask(
            layout.socketPath(), {{u"request"_s, u"fmsadmin"_s}, {u"command"_s, request->toJson()}},
            answerTimeoutMs);
        // No supervisor answering is what the real tool meets when the server is not there at all.
        return answer ? CommandReply::fromJson(*answer) : fmsadminError(FmsadminError::hostUnreachable);
    };
    CommandReply reply = ask();
    // A password typed at the prompt and refused is asked for once more, then access is denied.
    const auto refused = [](const CommandReply& r) {
        return r.exitCode == fmsadminError(FmsadminError::invalidAccount).exitCode &&
               r.output.contains(QString::number(FmsadminError::invalidAccount));
    };
    if (passwordPrompted && refused(reply)) {
        request->password = promptLine(u"password: "_s, true);
        if (!request->password)
            return failAfterPrompt(FmsadminError::invalidAccount);
        reply = ask();
        if (refused(reply))
            reply = fmsadminError(FmsadminError::accessDenied);
    }
    return finish(reply);
}
