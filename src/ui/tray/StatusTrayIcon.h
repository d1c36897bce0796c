#pragma once

#include "CommandEnabling.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>
#include <optional>

class HealthMonitor;
class QAction;
class QMenu;
class QSystemTrayIcon;
class ServerController;

// The tray icon: the program's icon with the status dot, a tooltip with the status and the
// figures, and a menu with the Database Server commands under the window's enabling rules. It
// asks for what it cannot do itself (showing the window, confirming a command, quitting) through
// its signals.
class StatusTrayIcon : public QObject {
    Q_OBJECT
public:
    StatusTrayIcon(ServerController& controller, QString serverName, QObject* parent = nullptr);
    ~StatusTrayIcon() override;

    QSystemTrayIcon* trayIcon() const { return m_tray; }
    QMenu* menu() const { return m_menu; }
    QString toolTip() const { return m_toolTip; }

    void show();
    // The health item that wants attention joins the tooltip, and colours the dot when it is worse
    // than the status.
    void setHealth(HealthMonitor* health);

Q_SIGNALS:
    // "Show Vantorel" or a click on the icon.
    void showWindowRequested();
    // Start, Stop or Restart of the Database Server, to run as the window's button would.
    void commandRequested(ServerCommand command);
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addCommand(ServerCommand command, const QString& text, const QString& name);
    void scheduleRender();
    void render();
    void redrawIcon(bool force);

    ServerController& m_controller;
    HealthMonitor* m_health = nullptr;
    const QString m_serverName;
    QMenu* m_menu;
    QSystemTrayIcon* m_tray;
    QAction* m_statusLine = nullptr;
    QAction* m_start = nullptr;
    QAction* m_stop = nullptr;
    QAction* m_restart = nullptr;
    // What is on show, so that the controller's many notifications per check redraw nothing
    // that has not changed.
    bool m_renderPending = false;
    std::optional<unsigned> m_drawnDot;
    QString m_toolTip;
    // The pictures drawn for the palette in use, by dot colour: a server that goes back and forth
    // draws each once.
    QHash<unsigned, QIcon> m_pictures;
};
