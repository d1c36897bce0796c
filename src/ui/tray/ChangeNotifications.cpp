/*
 * Passes status changes and the starts and ends of commands on to m_announcer, which returns a
 * title when a status is to be told, and sends such titles to the notifier. Outcomes of commands
 * skip that judgement and depend on whether the window is away. Both ways end in announce(), where
 * the user's switch is read afresh for each message.
 */
#include "ChangeNotifications.h"

#include "DesktopNotifier.h"
#include "ServerController.h"
#include "TrayPreferences.h"

ChangeNotifications::ChangeNotifications(ServerController& controller, TrayPreferences& preferences,
                                         QString serverName, DesktopNotifier& notifier,
                                         std::function<bool()> windowAway, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
    , m_preferences(preferences)
    , m_serverName(std::move(serverName))
    , m_notifier(notifier)
    , m_windowAway(std::move(windowAway))
{
    connect(&m_controller, &ServerController::statusChanged, this, &ChangeNotifications::statusChecked);
    connect(&m_controller, &ServerController::ownCommandStarted, this, [this](OwnCommand command) {
        m_announcer.commandStarted(command, QDateTime::currentDateTime());
    });
    connect(&m_controller, &ServerController::ownCommandFinished, this,
            &ChangeNotifications::commandFinished);
    connect(&m_controller, &ServerController::isBusyChanged, this, [this] {
        // The signal comes for both directions; only the turn to idle matters here.
        if (!m_controller.isBusy())
            m_announcer.noCommandRunning(QDateTime::currentDateTime());
    });
}

void ChangeNotifications::statusChecked()
{
    // The announcer follows every check, switched on or not, so that switching on later does not
    // announce a change made long before.
    if (const std::optional<QString> title =
            m_announcer.statusChecked(m_controller.status(), QDateTime::currentDateTime()))
        announce(*title);
}

void ChangeNotifications::commandFinished(OwnCommand command, int exitCode, const QString& output)
{
    // The announcer must hear of the end even when the window is in front, so this comes before
    // the test below. An empty m_windowAway counts as not away.
    m_announcer.commandFinished(command, QDateTime::currentDateTime());
    if (m_windowAway && m_windowAway())
        announce(commandOutcomeText(command, exitCode, output));
}

void ChangeNotifications::announce(const QString& title)
{
    if (m_preferences.notifyStatusChanges())
        m_notifier.notify(title, announcementBody(m_serverName, QDateTime::currentDateTime()));
}
