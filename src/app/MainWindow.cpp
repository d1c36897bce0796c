#include "MainWindow.h"

#include "AppDelegate.h"
#include "ContentView.h"
#include "UpdateChecker.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(AppDelegate& appDelegate, QWidget* parent)
    : QMainWindow(parent)
    , m_appDelegate(appDelegate)
    , m_content(new ContentView(appDelegate.controller(), appDelegate.updateChecker(), appDelegate, this))
{
    setObjectName(u"mainWindow"_s);
    setWindowTitle(QApplication::applicationName());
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
    QAction* about = appMenu->addAction(u"About "_s + name);
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, [this, name] {
        QMessageBox::about(this, u"About "_s + name, name + u' ' + QApplication::applicationVersion());
    });
    appMenu->addSeparator();
    QAction* quit = appMenu->addAction(u"Quit "_s + name);
    quit->setMenuRole(QAction::QuitRole);
    quit->setShortcuts(QKeySequence::Quit);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    QMenu* help = menuBar()->addMenu(u"&Help"_s);
    help->setObjectName(u"helpMenu"_s);
    QAction* check = help->addAction(u"Check for Updates…"_s);
    check->setObjectName(u"checkForUpdates"_s);
    check->setMenuRole(QAction::ApplicationSpecificRole);
    connect(check, &QAction::triggered, &m_appDelegate.updateChecker(), &UpdateChecker::checkForUpdates);
}
