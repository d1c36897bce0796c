// Asks for each thing the on-demand module provides, the way the program does, and prints what the
// user would be told, one line each: the credential read's outcome with the reason the controller
// and vantorel-check show, the certificate reading's problem, the update check's error. Built once per module
// placement the test needs.
#include "CertificateProbe.h"
#include "KeychainHelper.h"
#include "OnDemandModule.h"
#include "UpdateChecker.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int pending = 2;
    const auto oneDone = [&pending] {
        if (--pending == 0)
            QCoreApplication::quit();
    };

    KeychainHelper::loadPassword(
        u"com.brindlewick.vantorel.ondemandprobe"_s, u"admin"_s, &app,
        [&](const KeychainHelper::ReadResult& result) {
            out << "credential "
                << (result.outcome == KeychainHelper::ReadOutcome::unreadable ? "unreadable " : "readable ")
                << OnDemandModule::failure() << "\n";
            oneDone();
        });

    // Port 1: nothing listens there, which a working module reports in its own words.
    out << "certificate " << probeCertificate(1, 1000).problem << "\n";

    UpdateConnection connection;
    connection.versionURL = QUrl(u"https://127.0.0.1:1/version.json"_s);
    UpdateChecker checker(connection);
    QObject::connect(&checker, &UpdateChecker::stateChanged, &app, [&] {
        if (checker.state().kind() == UpdateCheckState::Kind::error) {
            out << "update " << checker.state().message() << "\n";
            oneDone();
        }
    });
    checker.checkForUpdates();

    QTimer::singleShot(5000, &app, [] { QCoreApplication::exit(1); });
    return QCoreApplication::exec();
}
