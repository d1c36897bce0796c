// Loads one password and prints it with the time the load took, so a test can watch the store's
// behaviour in an environment of its own choosing (no Secret Service, a broken bus).
#include "KeychainHelper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    QElapsedTimer clock;
    clock.start();
    const QString password = KeychainHelper::loadPassword(args.at(1), args.at(2));
    QTextStream(stdout) << "[" << password << "] " << clock.elapsed() << "\n";
    return 0;
}
