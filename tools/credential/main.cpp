// Stores the Admin Console password for an account in the credential store the program reads,
// so a private profile can be prepared for a simulated server. The password comes from the first
// line of standard input; nothing is printed.
#include "KeychainHelper.h"
#include "PlatformTools.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: vantorel-sim-credential <account>  (password on standard input)\n";
        return 2;
    }
    const QString password = QTextStream(stdin).readLine();
    const QString service = PlatformTools::forThisSystem().credentialService;
    const QString account = args.at(1);
    KeychainHelper::savePassword(password, service, account, &app, [&](bool stored) {
        if (!stored) {
            QCoreApplication::exit(1);
            return;
        }
        KeychainHelper::loadPassword(service, account, &app, [&](const KeychainHelper::ReadResult& result) {
            QCoreApplication::exit(result.password == password ? 0 : 1);
        });
    });
    return QCoreApplication::exec();
}
