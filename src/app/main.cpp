#include "MainWindow.h"
#include "ServerController.h"
#include "ProcessRunner.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brindlewick"));
    QApplication::setOrganizationDomain(QStringLiteral("brindlewick.com"));
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTOREL_VERSION));

    ServerController controller;
    MainWindow window(&controller);
    window.show();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] { ProcessRunner::terminateAll(); });
    return app.exec();
}
