#include "VantorelApp.h"

#include "AppDelegate.h"
#include "AppIcon.h"
#include "MainWindow.h"
#include "ProcessRunner.h"
#include "SaveUpdatePicker.h"
#include "TrayIntegration.h"
#include "UpdateChecker.h"

#include <QApplication>

using namespace Qt::StringLiterals;

void VantorelApp::configure(QApplication& app)
{
    QApplication::setOrganizationName(u"Brindlewick"_s);
    QApplication::setOrganizationDomain(u"brindlewick.com"_s);
    QApplication::setApplicationName(u"Vantorel"_s);
    QApplication::setApplicationVersion(QStringLiteral(VANTOREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOREL_APP_ID));
#ifndef Q_OS_MACOS
    QApplication::setStyle(u"Fusion"_s);
#endif
    QApplication::setWindowIcon(AppIcon::icon());
    // A tool that hangs must not keep the program alive after its window has gone.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] { ProcessRunner::terminateAll(); });
}

VantorelApp::VantorelApp()
    : VantorelApp(std::make_unique<AppDelegate>())
{
}

VantorelApp::VantorelApp(std::unique_ptr<AppDelegate> appDelegate)
    : m_appDelegate(std::move(appDelegate))
{
    // A release file is saved where the user says, through the desktop's save dialog.
    m_appDelegate->updateChecker().setDestinationPicker(
        [](const QString& title, const QString& suggestedName, const QString& startFolder,
           std::function<void(const QString& path)> answer) {
            SaveUpdatePicker::ask(title, suggestedName, startFolder, std::move(answer));
        });
    QApplication::setQuitOnLastWindowClosed(m_appDelegate->applicationShouldTerminateAfterLastWindowClosed());
}

VantorelApp::~VantorelApp()
{
    m_tray.reset();
    m_window.reset();
}

void VantorelApp::launch()
{
    m_window = std::make_unique<MainWindow>(*m_appDelegate);
    m_appDelegate->setMainMenu(m_window->menuBar());
    m_tray = std::make_unique<TrayIntegration>(*m_appDelegate, *m_window);
    m_window->show();
    m_appDelegate->applicationDidFinishLaunching();
}

int VantorelApp::main(int argc, char** argv)
{
    QApplication app(argc, argv);
    configure(app);
    VantorelApp vantorel;
    vantorel.launch();
    return QApplication::exec();
}
