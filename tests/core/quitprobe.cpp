// Starts one command through a controller, then quits the way the program does once the stand-in
// tool has begun, so a test can see what quitting leaves running.
//   quitprobe change|read <fmsadmin> <settings folder>
#include "ProcessRunner.h"
#include "ServerController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
    QCoreApplication::setApplicationName(u"VantorelQuitProbe"_s);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, args.at(3));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, args.at(3));
    // As the program does when it quits.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] { ProcessRunner::terminateAll(); });

    PlatformTools tools = PlatformTools::forThisSystem();
    tools.fmsadminCandidates = {args.at(2)};
    tools.credentialService = u"com.brindlewick.vantorel.tests.quitprobe"_s;
    auto* controller = new ServerController(tools);
    if (args.at(1) == u"change"_s)
        controller->stop();
    else
        controller->refreshAutoRestartSettings();

    const QString started = QFileInfo(args.at(2)).dir().filePath(u"started"_s);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (QFile::exists(started) && QFileInfo(started).size() > 0)
            QCoreApplication::quit();
    });
    poll.start(10);
    const int code = QCoreApplication::exec();
    delete controller;
    return code;
}
