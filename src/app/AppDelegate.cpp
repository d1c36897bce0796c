/*
 * Joins the program's long-lived objects to the events of its run. The constructor builds them and
 * reads the stored appearance, which is first applied when launching has finished. The menu
 * repairs then run again from the event dispatcher and from menu updates, on whichever menu bar
 * setMainMenu gave last. Changing the appearance stores it, applies it and then notifies.
 */
#include "AppDelegate.h"

#include "AboutPanel.h"
#include "Appearance.h"
#include "DelegateShell.h"
#include "HealthMonitor.h"
#include "MenuRepair.h"
#include "ServerController.h"
#include "SettingsKeys.h"
#include "TrayPreferences.h"
#include "UpdateChecker.h"

#include <QAbstractEventDispatcher>
#include <QMenuBar>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {
constexpr auto appearanceKey = SettingsKeys::appAppearance;
} // namespace

// The tools are moved into the controller, so the health monitor takes its folder from there;
// m_controller must therefore stay declared before m_health.
AppDelegate::AppDelegate(PlatformTools tools, UpdateConnection connection, QObject* parent)
    : MenuDelegate(parent)
    , m_controller(new ServerController(std::move(tools), this))
    , m_updateChecker(new UpdateChecker(std::move(connection), this))
    , m_shell(new DelegateShell(*this))
    , m_trayPreferences(new TrayPreferences(this))
    , m_health(new HealthMonitor(m_controller->tools().serverFolder, this))
{
    // Health is read while the status is: with the window shown, or in the tray.
    connect(m_controller, &ServerController::lastCheckedChanged, m_health, &HealthMonitor::check);
    const QVariant stored = QSettings().value(QLatin1StringView(appearanceKey));
    // The type is checked first because toString would also turn a number into text.
    if (stored.typeId() == QMetaType::QString)
        m_appearance = appAppearanceFromRawValue(stored.toString()).value_or(AppAppearance::system);

    // The equivalent of being told after every pass of the event loop: the dispatcher is about to
    // wait for more events, so everything queued so far has been handled.
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &AppDelegate::applicationDidUpdate);
}

AppDelegate::~AppDelegate()
{
    // The panel is created without a parent, so it is deleted here; the pointer is null if it was
    // never opened.
    delete m_aboutPanel;
}

void AppDelegate::setAppearance(AppAppearance value)
{
    m_appearance = value;
    QSettings settings;
    settings.setValue(QLatin1StringView(appearanceKey), rawValue(value));
    // Writes the setting out now instead of at a later pass of the event loop.
    settings.sync();
    Appearance::apply(value);
    Q_EMIT appearanceChanged();
    Q_EMIT changed();
}

void AppDelegate::setMainMenu(QMenuBar* mainMenu)
{
    m_mainMenu = mainMenu;
}

void AppDelegate::applicationDidFinishLaunching()
{
    MenuRepair::hookMenuDelegates(m_mainMenu, this);
    MenuRepair::insertSettingsMenuItem(m_mainMenu, this);
    MenuRepair::removeFeedbackMenuItem(m_mainMenu);
    Appearance::apply(m_appearance);
}

void AppDelegate::applicationDidShowFirstFrame()
{
    m_updateChecker->checkForUpdatesIfEnabled();
}

// Runs each time the loop is about to wait, so work added here must be cheap and must not queue an
// event every time, or the loop would never rest.
void AppDelegate::applicationDidUpdate()
{
    MenuRepair::hookMenuDelegates(m_mainMenu, this);
    MenuRepair::insertSettingsMenuItem(m_mainMenu, this);
    MenuRepair::removeFeedbackMenuItem(m_mainMenu);
}

void AppDelegate::menuNeedsUpdate(QMenu*)
{
    MenuRepair::insertSettingsMenuItem(m_mainMenu, this);
    MenuRepair::removeFeedbackMenuItem(m_mainMenu);
}

void AppDelegate::showAbout()
{
    // Closing only hides the panel, so later calls show the same one again.
    if (!m_aboutPanel)
        m_aboutPanel = new AboutPanel;
    m_aboutPanel->show();
    m_aboutPanel->raise();
    m_aboutPanel->activateWindow();
}

void AppDelegate::openSettings()
{
    m_controller->setShowSettings(true);
}
