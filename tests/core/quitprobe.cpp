// Starts one command through a controller, then quits the way the program does once the stand-in
// tool has begun, so a test can see what quitting leaves running. Or quits while a certificate is
// being read from a listener that never answers the handshake.
//   quitprobe change|read <fmsadmin> <settings folder>
//   quitprobe certificate <milliseconds> <settings folder>
#include "BackgroundTask.h"
#include "CertificateProbe.h"
#include "ProcessRunner.h"
#include "ServerController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A listener on 127.0.0.1 that takes connections and never says a word; its descriptors stay open
// until the process ends. Returns the port, or 0.
quint16 silentListener(int* listener)
{
    *listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (*listener < 0 || ::bind(*listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(*listener, 4) != 0 ||
        ::getsockname(*listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

// Quits `delayMs` after a certificate read has begun, while it loads what it needs or waits in its
// handshake, long before its time limit.
int quitDuringCertificateRead(QCoreApplication& app, int delayMs)
{
    int listener = -1;
    const quint16 port = silentListener(&listener);
    if (port == 0)
        return 3;
    BackgroundTask::run(
        &app, [port] { return probeCertificate(port, 500); }, [](const CertificateReading&) {});
    QTimer::singleShot(delayMs, &app, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

} // namespace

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
    if (args.at(1) == u"certificate"_s)
        return quitDuringCertificateRead(app, args.at(2).toInt());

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
