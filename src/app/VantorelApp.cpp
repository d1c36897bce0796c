#include "VantorelApp.h"

#include "AppDelegate.h"
#include "AppIcon.h"
#include "BuildInfo.h"
#include "DeferredIconStyle.h"
#include "MainWindow.h"
#include "ProcessRunner.h"
#include "ProcessSignals.h"
#include "SaveUpdatePicker.h"
#include "ServerController.h"
#include "Translations.h"
#include "TrayIntegration.h"
#include "UpdateChecker.h"

#include <QApplication>
#include <QEventLoop>
#include <QStyleFactory>
#include <QTimer>

using namespace Qt::StringLiterals;

void VantorelApp::configure(QApplication& app)
{
    QApplication::setOrganizationName(u"Brindlewick"_s);
    QApplication::setOrganizationDomain(u"brindlewick.com"_s);
    QApplication::setApplicationName(u"Vantorel"_s);
    QApplication::setApplicationVersion(QLatin1StringView(BuildInfo::version));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOREL_APP_ID));
#ifndef Q_OS_MACOS
    QApplication::setStyle(new DeferredIconStyle(QStyleFactory::create(u"Fusion"_s)));
#endif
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
    m_appDelegate->updateChecker().setDestinationPicker([](const QString& title, const QString& suggestedName,
                                                           const QString& startFolder,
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
    // The desktop's icon is drawn at every size it may show, which the window's content does not
    // need: it follows the first frame, as does the credential store, read by the first status
    // check that the window starts once drawn.
    QObject::connect(m_window.get(), &MainWindow::firstFramePainted, m_appDelegate.get(),
                     [] { QApplication::setWindowIcon(AppIcon::icon()); });
    QObject::connect(m_window.get(), &MainWindow::firstFramePainted, m_appDelegate.get(),
                     &AppDelegate::applicationDidShowFirstFrame);
    // The tray asks the session bus whether a tray host is there and draws its icon: neither shows
    // in the window, so both follow the first frame. They come before the first status check,
    // which the window starts after this, so the check's outcome reaches the tray and the
    // notifications as it would have.
    QObject::connect(m_window.get(), &MainWindow::firstFramePainted, m_appDelegate.get(), [this] {
        if (!m_tray)
            m_tray = std::make_unique<TrayIntegration>(*m_appDelegate, *m_window);
    });
    m_window->show();
    m_appDelegate->applicationDidFinishLaunching();
}

void VantorelApp::finishPasswordSave(ServerController& controller, int waitMs)
{
    controller.savePasswordNow();
    if (!controller.isSavingPassword())
        return;
    // The windows are gone and the program is on its way out: only the store's answer, or the
    // time limit, is waited for, so a store that never answers cannot keep the program alive.
    QEventLoop loop;
    QObject::connect(&controller, &ServerController::passwordSaveFinished, &loop, [&] {
        if (!controller.isSavingPassword())
            loop.quit();
    });
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

int VantorelApp::main(int argc, char** argv)
{
    ProcessSignals::prepareAtStart();
    QApplication app(argc, argv);
    configure(app);
    Translations::install(app, Translations::chosenLocale());
    ProcessSignals processSignals;
    VantorelApp vantorel;
    vantorel.launch();
    const int status = QApplication::exec();
    finishPasswordSave(vantorel.m_appDelegate->controller());
    return status;
}
