// vantorel-sim: starts and stops a simulated FileMaker Server in a folder.
//
//   vantorel-sim start <folder> [--user NAME] [--password-stdin] [--churn-ms N] [--delay-ms N]
//                      [--watch-pid PID]
//   vantorel-sim stop <folder>
//   vantorel-sim reset <folder>
//   vantorel-sim dialog <folder> allow|dismiss|refuse
//   vantorel-sim events <folder> normal|errors
//   vantorel-sim rotate-log <folder>
//   vantorel-sim prompts <folder> on|off
//
// Point the program at the simulation with VANTOREL_TOOLS_DIR=<folder>.

#include "SimLauncher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;

// Checks the command line, then hands it to the matching SimLauncher function and returns its exit
// code. Usage errors found here return 2, the same code SimLauncher gives for a value it does not
// accept.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Starts and stops a simulated FileMaker Server."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"command"_s,
                                 u"start, stop, reset, dialog, events, rotate-log or prompts"_s);
    parser.addPositionalArgument(u"folder"_s, u"The simulation folder, used as VANTOREL_TOOLS_DIR."_s);
    const QCommandLineOption user(u"user"_s, u"The admin account's name (default admin)."_s, u"name"_s,
                                  u"admin"_s);
    const QCommandLineOption passwordStdin(
        u"password-stdin"_s, u"Read the admin password from standard input instead of choosing one."_s);
    const QCommandLineOption churn(
        u"churn-ms"_s, u"Mean time between clients coming and going; 0 keeps them."_s, u"ms"_s, u"6000"_s);
    const QCommandLineOption delay(u"delay-ms"_s, u"How long each fmsadmin command takes."_s, u"ms"_s,
                                   u"0"_s);
    const QCommandLineOption watchPid(u"watch-pid"_s, u"Stop the simulation when this process ends."_s,
                                      u"pid"_s, u"0"_s);
    const QCommandLineOption backupAge(
        u"backup-age-hours"_s, u"Age of the newest backup in the server folder."_s, u"hours"_s, u"7"_s);
    const QCommandLineOption certificateDays(
        u"certificate-days"_s, u"Days until the HTTPS certificate expires; negative: expired."_s, u"days"_s,
        u"400"_s);
    const QCommandLineOption selfSigned(u"certificate-self-signed"_s,
                                        u"The HTTPS certificate signs itself."_s);
    const QCommandLineOption httpsPort(
        u"https-port"_s, u"Port of the HTTPS listener on 127.0.0.1; 0: a free one."_s, u"port"_s, u"0"_s);
    parser.addOptions(
        {user, passwordStdin, churn, delay, watchPid, backupAge, certificateDays, selfSigned, httpsPort});
    // Ends the program itself on --help or an unknown option, so the code below sees only options
    // that parsed.
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    // value() gives an empty string for a missing position, so a call without arguments reaches
    // the usage check instead of reading past the end.
    const QString command = positional.value(0);
    const QString folder = positional.value(1);
    const bool takesValue = command == u"dialog"_s || command == u"events"_s || command == u"prompts"_s;
    // Commands with a value need exactly three words, the others exactly two. "dialog sim" has two
    // where three are due and "stop sim now" three where two are due, so both print the help. An
    // unknown command with a folder passes here and is caught at the end.
    if (folder.isEmpty() || takesValue != (positional.size() == 3) || positional.size() > 3) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }

    if (command == u"start"_s) {
        SimLauncher::StartOptions options;
        options.user = parser.value(user);
        // Text that is not a number converts to 0, and negative values are raised to 0; for the
        // churn that means the clients stay as they are.
        options.churnMs = qMax(0, parser.value(churn).toInt());
        options.delayMs = qMax(0, parser.value(delay).toInt());
        options.watchPid = parser.value(watchPid).toLongLong();
        options.backupAgeHours = qMax(0.0, parser.value(backupAge).toDouble());
        // Not clamped like the values around it, because a negative number stands for a
        // certificate that has already expired.
        options.certificateDays = parser.value(certificateDays).toInt();
        options.certificateSelfSigned = parser.isSet(selfSigned);
        // 70000 becomes 65535 and -1 becomes 0, which asks for a free port.
        options.httpsPort = qBound(0, parser.value(httpsPort).toInt(), 65535);
        // Reading the password here keeps it out of the argument list, which tools like ps
        // display. The line comes without its newline, and an empty one is refused rather than
        // taken as a password. Without the option the password stays unset and SimLauncher::start
        // draws a random one.
        if (parser.isSet(passwordStdin)) {
            std::string line;
            if (!std::getline(std::cin, line) || line.empty()) {
                std::fputs("vantorel-sim: no password on standard input\n", stderr);
                return 2;
            }
            options.password = QString::fromStdString(line);
        }
        return SimLauncher::start(folder, options);
    }
    if (command == u"stop"_s)
        return SimLauncher::stop(folder);
    if (command == u"reset"_s)
        return SimLauncher::reset(folder);
    if (command == u"dialog"_s)
        return SimLauncher::setDialogAnswer(folder, positional.at(2));
    if (command == u"events"_s)
        return SimLauncher::setEventMode(folder, positional.at(2));
    if (command == u"rotate-log"_s)
        return SimLauncher::rotateEventLog(folder);
    if (command == u"prompts"_s)
        return SimLauncher::setPrompts(folder, positional.at(2));
    // Reached when the word count fits but the command is none of the above.
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 2;
}
