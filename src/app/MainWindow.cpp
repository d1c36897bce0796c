#include "MainWindow.h"

#include "AppDelegate.h"
#include "ContentView.h"
#include "ServerController.h"
#include "UpdateChecker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(AppDelegate& appDelegate, QWidget* parent)
    : QMainWindow(parent)
    , m_appDelegate(appDelegate)
    , m_content(
          new ContentView(appDelegate.controller(), appDelegate.updateChecker(), appDelegate.shell(), this))
{
    setObjectName(u"mainWindow"_s);
    // A demonstration against stand-in tools must never pass for the real server.
    setWindowTitle(QApplication::applicationName() +
                   (appDelegate.controller().tools().usesStandIns ? tr(" (simulated server)") : QString()));
    setCentralWidget(m_content);
    // The window is exactly as large as its content: it cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    buildMenus();
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    // The window paints before its children: the frame is complete once this pass has ended.
    QTimer::singleShot(0, this, &MainWindow::firstFramePainted);
}

void MainWindow::buildMenus()
{
    const QString name = QApplication::applicationName();
    QMenu* appMenu = menuBar()->addMenu(name);
    appMenu->setObjectName(u"applicationMenu"_s);
    // The platform's plain About box; the application delegate puts its own About panel in its place.
    QAction* about = appMenu->addAction(tr("About %1").arg(name));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, [this, name] {
        QMessageBox::about(this, tr("About %1").arg(name), name + u' ' + QApplication::applicationVersion());
    });
    appMenu->addSeparator();
    QAction* quit = appMenu->addAction(tr("Quit %1").arg(name));
    quit->setObjectName(u"quitAction"_s);
    quit->setMenuRole(QAction::QuitRole);
    // Ctrl+Q also where the desktop names no key for quitting.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!quitKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
        quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcuts(quitKeys);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    m_quit = quit;
    // The menu's key works only while this window is active and no sheet blocks it; the key is
    // caught on its way to any window of the program as well.
    qApp->installEventFilter(this);

    QMenu* server = menuBar()->addMenu(tr("&Server"));
    server->setObjectName(u"serverMenu"_s);
    QAction* events = server->addAction(tr("Server &Events…"));
    events->setObjectName(u"showEventLog"_s);
    events->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    events->setMenuRole(QAction::NoRole);
    connect(events, &QAction::triggered, this, [this] { m_content->setShowEventLog(true); });
    QAction* schedules = server->addAction(tr("Schedules…"));
    schedules->setObjectName(u"showSchedules"_s);
    schedules->setMenuRole(QAction::NoRole);
    connect(schedules, &QAction::triggered, this, [this] { m_content->setShowScheduleList(true); });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(u"helpMenu"_s);
    QAction* check = help->addAction(tr("Check for Updates…"));
    check->setObjectName(u"checkForUpdates"_s);
    // Any role would let macOS move it into the application menu: it belongs in Help.
    check->setMenuRole(QAction::NoRole);
    connect(check, &QAction::triggered, &m_appDelegate.updateChecker(), &UpdateChecker::checkForUpdates);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Widgets only: the window that carries a key event to its widget sees it first.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && m_quit->isEnabled()) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        if (m_quit->shortcuts().contains(pressed)) {
            m_quit->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
