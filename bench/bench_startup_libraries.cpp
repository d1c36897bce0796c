// Start-up probe: what the credential load or the update check's network setup adds to the
// resident memory of a program whose window is already on screen, measured as the program does
// them, after its first frame. Prints the added KiB.
//
// Usage: bench_startup_libraries credential|network

#include "KeychainHelper.h"
#include "UpdateChecker.h"
#include "UpdateConnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <cstdio>
#include <cstring>

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 || (std::strcmp(argv[1], "credential") != 0 && std::strcmp(argv[1], "network") != 0)) {
        std::fprintf(stderr, "usage: %s credential|network\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLabel window(QStringLiteral("Hello"));
    window.show();
    settle(300);
    const long before = residentKiB();

    if (std::strcmp(argv[1], "credential") == 0) {
        bool answered = false;
        KeychainHelper::loadPassword(QStringLiteral("com.brindlewick.vantorel.bench"),
                                     QStringLiteral("default"), &window,
                                     [&answered](const KeychainHelper::ReadResult&) { answered = true; });
        QElapsedTimer timer;
        timer.start();
        while (!answered && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } else {
        // A real check's whole path on this machine, up to a refused connection: nothing listens here.
        UpdateConnection connection = UpdateConnection::forThisRelease();
        connection.versionURL = QUrl(QStringLiteral("https://127.0.0.1:9/software/vantorel/version.json"));
        UpdateChecker checker(connection);
        checker.checkForUpdates();
        QElapsedTimer timer;
        timer.start();
        while (checker.state().kind() == UpdateCheckState::Kind::checking && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    settle(200);
    std::printf("%ld\n", residentKiB() - before);
    return 0;
}
