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
    KeychainHelper::savePassword(password, service, args.at(1));
    return KeychainHelper::loadPassword(service, args.at(1)) == password ? 0 : 1;
}
