// Loads one password and prints it with the time the load took and the store's answer, so a test
// can watch the store's behaviour in an environment of its own choosing (no Secret Service, a
// broken bus, a locked keyring).
#include "KeychainHelper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    QElapsedTimer clock;
    clock.start();
    KeychainHelper::loadPassword(args.at(1), args.at(2), &app, [&](const KeychainHelper::ReadResult& result) {
        const char* outcome = result.outcome == KeychainHelper::ReadOutcome::found    ? "found"
                              : result.outcome == KeychainHelper::ReadOutcome::absent ? "absent"
                                                                                      : "unreadable";
        QTextStream(stdout) << "[" << result.password << "] " << clock.elapsed() << " " << outcome << "\n";
        QCoreApplication::quit();
    });
    // A store that has not answered by then is reported as such: the probe is never held up by it.
    QTimer::singleShot(2000, &app, [&] {
        QTextStream(stdout) << "[] " << clock.elapsed() << " pending\n";
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
