// vantorel-sim-supervisor <folder> [--user NAME] [--churn-ms N] [--delay-ms N] [--watch-pid PID]
// Started by vantorel-sim; reads the admin password from the simulation's password file.

#include "SimLayout.h"
#include "Supervisor.h"
#include "TerminationSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(u"folder"_s, u"The simulation folder."_s);
    const QCommandLineOption user(u"user"_s, u"The admin account's name."_s, u"name"_s, u"admin"_s);
    const QCommandLineOption churn(u"churn-ms"_s, u"Mean time between client arrivals and departures."_s,
                                   u"ms"_s, u"0"_s);
    const QCommandLineOption delay(u"delay-ms"_s, u"How long each command takes."_s, u"ms"_s, u"0"_s);
    const QCommandLineOption watchPid(u"watch-pid"_s, u"End when this process ends."_s, u"pid"_s, u"0"_s);
    parser.addOptions({user, churn, delay, watchPid});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: vantorel-sim-supervisor <folder> [options]\n");
        return 2;
    }

    SupervisorOptions options;
    options.folder = parser.positionalArguments().constFirst();
    options.user = parser.value(user);
    options.churnMs = qMax(0, parser.value(churn).toInt());
    options.delayMs = qMax(0, parser.value(delay).toInt());
    options.watchPid = parser.value(watchPid).toLongLong();

    QFile passwordFile(SimLayout(options.folder).passwordFile());
    if (!passwordFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the admin password: %s\n", qPrintable(passwordFile.errorString()));
        return 1;
    }
    QString password = QString::fromUtf8(passwordFile.readAll());
    if (password.endsWith(u'\n'))
        password.chop(1);

    Supervisor supervisor(options, password);
    QString error;
    if (!supervisor.listen(&error)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(error));
        return 1;
    }
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &supervisor, &Supervisor::shutDown);
    return app.exec();
}
