/*
 * Keeps a system tray icon, its tooltip and its context menu in step with a server controller and
 * an optional health monitor. A change signal from either queues one render(), which reads the
 * current values afresh, sets the menu items and the tooltip, and ends in redrawIcon() for the
 * dot. A palette change takes a shorter path, from the event filter straight to redrawIcon(). Menu
 * choices leave as signals, except for Refresh, which calls the controller directly.
 */
#include "StatusTrayIcon.h"

#include "AppIcon.h"
#include "FileChecks.h"
#include "HealthMonitor.h"
#include "HealthPresentation.h"
#include "ServerController.h"
#include "StatusPresentation.h"
#include "TrayIconDrawing.h"
#include "TrayTexts.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>

using namespace Qt::StringLiterals;

StatusTrayIcon::StatusTrayIcon(ServerController& controller, QString serverName, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
    , m_serverName(std::move(serverName))
    , m_menu(new QMenu)
    , m_tray(new QSystemTrayIcon(this))
{
    m_menu->setObjectName(u"trayMenu"_s);
    QAction* showWindow = m_menu->addAction(tr("Show %1").arg(QApplication::applicationName()));
    showWindow->setObjectName(u"trayShowWindow"_s);
    connect(showWindow, &QAction::triggered, this, &StatusTrayIcon::showWindowRequested);
    m_menu->addSeparator();
    m_statusLine = m_menu->addAction(QString());
    m_statusLine->setObjectName(u"trayStatusLine"_s);
    // Disabled for good, so it reads as a line of text in the menu and cannot be chosen; render()
    // fills it in.
    m_statusLine->setEnabled(false);
    m_menu->addSeparator();
    m_start = addCommand(ServerCommand::start, tr("Start Database Server"), u"trayStart"_s);
    m_stop = addCommand(ServerCommand::stop, tr("Stop Database Server"), u"trayStop"_s);
    m_restart = addCommand(ServerCommand::restart, tr("Restart Database Server"), u"trayRestart"_s);
    m_menu->addSeparator();
    QAction* refresh = m_menu->addAction(tr("Refresh"));
    refresh->setObjectName(u"trayRefresh"_s);
    connect(refresh, &QAction::triggered, &m_controller, &ServerController::refreshStatus);
    m_menu->addSeparator();
    QAction* quit = m_menu->addAction(tr("Quit %1").arg(QApplication::applicationName()));
    quit->setObjectName(u"trayQuit"_s);
    connect(quit, &QAction::triggered, this, &StatusTrayIcon::quitRequested);

    m_tray->setContextMenu(m_menu);
    // Other reasons are ignored: a request for the context menu is met by the tray icon itself,
    // through the menu set above.
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            Q_EMIT showWindowRequested();
    });
    // The menu is a widget, so it hears of every change of the application's palette.
    m_menu->installEventFilter(this);
    connect(&m_controller, &ServerController::changed, this, &StatusTrayIcon::scheduleRender);
    redrawIcon(true);
    // Called directly rather than queued, so the commands and the tooltip match the controller
    // before the constructor returns. No health monitor is set yet, so the dot starts from the
    // server status alone.
    render();
}

StatusTrayIcon::~StatusTrayIcon()
{
    // The tray icon goes first, so that it never points at a deleted menu.
    delete m_tray;
    // The menu has no parent, since a QMenu takes only a widget as one, and setContextMenu() does
    // not take ownership, so it must be deleted here.
    delete m_menu;
}

void StatusTrayIcon::show()
{
    m_tray->show();
}

// Null is accepted and means that health plays no part. The old monitor is disconnected first, or
// it would go on scheduling renders. The pointer is not cleared when the monitor dies, so the
// monitor must outlive this object or be replaced here before it is deleted.
void StatusTrayIcon::setHealth(HealthMonitor* health)
{
    if (m_health)
        disconnect(m_health, nullptr, this, nullptr);
    m_health = health;
    if (m_health)
        connect(m_health, &HealthMonitor::changed, this, &StatusTrayIcon::scheduleRender);
    scheduleRender();
}

QAction* StatusTrayIcon::addCommand(ServerCommand command, const QString& text, const QString& name)
{
    QAction* action = m_menu->addAction(text);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, command] { Q_EMIT commandRequested(command); });
    return action;
}

bool StatusTrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_menu && event->type() == QEvent::PaletteChange) {
        // The pictures are keyed by dot colour alone, yet their ring is in the old window colour,
        // so they are dropped before the redraw. The redraw is forced because the dot may keep its
        // colour while the ring changes.
        m_pictures.clear();
        redrawIcon(true);
    }
    // The event is only observed: the base class returns false, so the menu still handles it.
    return QObject::eventFilter(watched, event);
}

void StatusTrayIcon::scheduleRender()
{
    // A check publishes a dozen properties one after another: the tray shows the lot once.
    if (m_renderPending)
        return;
    m_renderPending = true;
    QMetaObject::invokeMethod(this, &StatusTrayIcon::render, Qt::QueuedConnection);
}

void StatusTrayIcon::render()
{
    // Cleared before anything is read, so a change that arrives during the rest of this method
    // queues another render instead of being lost.
    m_renderPending = false;
    const ServerStatus status = m_controller.status();
    const QString label = statusLabel(status);
    const CommandContext context{status, m_controller.lastChecked().isValid(), m_controller.isBusy(),
                                 isExecutableFile(m_controller.fmsadminPath())};
    // QAction ignores assignments of what it already has.
    m_start->setEnabled(isCommandEnabled(ServerCommand::start, context));
    m_stop->setEnabled(isCommandEnabled(ServerCommand::stop, context));
    m_restart->setEnabled(isCommandEnabled(ServerCommand::restart, context));
    m_statusLine->setText(trayStatusLine(label, checkedText(m_controller.lastChecked())));

    // Empty both without a monitor and when the monitor names no item; the tooltip then gets an
    // empty health text.
    const std::optional<HealthItemKind> worst = m_health ? m_health->worst() : std::nullopt;
    const QString tip =
        trayToolTip(label, m_serverName, m_controller.clientCount(), m_controller.databaseCount(),
                    worst ? m_health->item(*worst).brief : QString());
    if (tip != m_toolTip) {
        m_toolTip = tip;
        m_tray->setToolTip(tip);
    }
    redrawIcon(false);
}

// Works out the dot from the server status and the worst health item, with HealthLevel::fine
// standing in when there is none. `force` skips only the test for an unchanged colour: a picture
// already in m_pictures is still reused, so a caller that needs new drawing must clear that first.
void StatusTrayIcon::redrawIcon(bool force)
{
    const QPalette palette = QApplication::palette();
    const std::optional<HealthItemKind> worst = m_health ? m_health->worst() : std::nullopt;
    const HealthLevel health = worst ? m_health->item(*worst).level : HealthLevel::fine;
    const QColor dot = namedColor(trayDotColor(statusColor(m_controller.status()), health), palette);
    if (!force && m_drawnDot == dot.rgba())
        return;
    m_drawnDot = dot.rgba();
    auto picture = m_pictures.find(dot.rgba());
    if (picture == m_pictures.end())
        picture = m_pictures.insert(dot.rgba(), TrayIconDrawing::withDot(AppIcon::icon(), dot, palette));
    m_tray->setIcon(*picture);
}
