// vantorel-sim: starts and stops a simulated FileMaker Server in a folder.
//
//   vantorel-sim start <folder> [--user NAME] [--password-stdin] [--churn-ms N] [--delay-ms N] [--watch-pid
//   PID] vantorel-sim stop <folder> vantorel-sim reset <folder> vantorel-sim dialog <folder>
//   allow|dismiss|refuse
//
// Point the program at the simulation with VANTOREL_TOOLS_DIR=<folder>.

#include "SimLauncher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Starts and stops a simulated FileMaker Server."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"command"_s, u"start, stop, reset, dialog or prompts"_s);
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
    parser.addOptions({user, passwordStdin, churn, delay, watchPid});
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    const QString command = positional.value(0);
    const QString folder = positional.value(1);
    if (folder.isEmpty() || (command == u"dialog"_s || command == u"prompts"_s) != (positional.size() == 3) ||
        positional.size() > 3) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }

    if (command == u"start"_s) {
        SimLauncher::StartOptions options;
        options.user = parser.value(user);
        options.churnMs = qMax(0, parser.value(churn).toInt());
        options.delayMs = qMax(0, parser.value(delay).toInt());
        options.watchPid = parser.value(watchPid).toLongLong();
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
    if (command == u"prompts"_s)
        return SimLauncher::setPrompts(folder, positional.at(2));
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 2;
}
