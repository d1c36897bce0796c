/*
 * Loads the connection settings when the controller is built and carries later changes back to the
 * settings file. A persistent setter first assigns its member through publish(), which notifies,
 * and only then writes the value and calls syncSettings(), so directly connected slots run before
 * the file is updated. The password takes another path: it is never written to m_settings, and a
 * changed user name only triggers its move between accounts.
 */
#include "ServerController.h"

#include "CommandLine.h"
#include "FileChecks.h"
#include "ServerName.h"
#include "SettingsKeys.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace SettingsKey = SettingsKeys;

// m_settings is default-constructed, so the application's organization and name must be set before
// this runs. Members are assigned directly, without publish(), so construction emits no change
// signals.
ServerController::ServerController(PlatformTools tools, QObject* parent)
    : QObject(parent)
    , m_tools(std::move(tools))
    , m_log(tr("Ready."))
{
    // Settings are read here and written only when assigned later: construction stores nothing.
    const QVariant storedPath = m_settings.value(QLatin1StringView(SettingsKey::fmsadminPath));
    // Anything stored there that is not a string counts as nothing stored.
    m_fmsadminPath =
        storedPath.typeId() == QMetaType::QString ? storedPath.toString() : m_tools.defaultFmsadminPath();
    m_username = m_settings.value(QLatin1StringView(SettingsKey::username)).toString();
    // Must follow the read of m_username, which passwordAccount() uses: a stored "admin" gives
    // "admin", while an earlier call would give "default".
    m_passwordHome = passwordAccount();
    m_forceDisconnect = m_settings.value(QLatin1StringView(SettingsKey::forceDisconnect), false).toBool();
    m_passwordOnCommandLine =
        m_settings.value(QLatin1StringView(SettingsKey::passwordOnCommandLine), false).toBool();
    m_disconnectMessage = m_settings.value(QLatin1StringView(SettingsKey::disconnectMessage)).toString();

    if (!isExecutableFile(m_fmsadminPath)) {
        m_log = CommandLine::notFoundMessage(m_fmsadminPath);
        m_logStatus = LogStatus::error;
    }
}

ServerController::~ServerController() = default;

QString ServerController::passwordAccount() const
{
    return m_username.isEmpty() ? u"default"_s : m_username;
}

QString ServerController::serverName() const
{
    return ServerName::cached(m_tools);
}

bool ServerController::isFmsadminAvailable() const
{
    return isExecutableFile(m_fmsadminPath);
}

// Takes m_password as it stands, which is empty until it has been read or assigned;
// whenCredentialsKnown() is the gate for work that needs it.
FmsadminCredentials ServerController::credentials() const
{
    return {m_username, m_password, m_passwordOnCommandLine};
}

void ServerController::syncSettings()
{
    // Forces the write now, so that status() below reflects this change.
    m_settings.sync();
    // Said once: the file stays unwritable until the user mends it.
    if (m_settings.status() != QSettings::NoError && !m_settingsWriteFailed)
        publish(m_settingsWriteFailed, true, &ServerController::settingsWriteFailedChanged);
}

// The text goes out first: a slot connected directly to logChanged() still sees the previous
// status.
void ServerController::setLog(const QString& text, LogStatus status)
{
    publish(m_log, text, &ServerController::logChanged);
    publish(m_logStatus, status, &ServerController::logStatusChanged);
}

// Not stored: a new controller starts with it on again.
void ServerController::setAutoRefreshClients(bool value)
{
    publish(m_autoRefreshClients, value, &ServerController::autoRefreshClientsChanged);
}

void ServerController::setShowSettings(bool value)
{
    publish(m_showSettings, value, &ServerController::showSettingsChanged);
}

void ServerController::setFmsadminPath(const QString& value)
{
    publish(m_fmsadminPath, value, &ServerController::fmsadminPathChanged);
    m_settings.setValue(QLatin1StringView(SettingsKey::fmsadminPath), value);
    syncSettings();
}

void ServerController::setUsername(const QString& value)
{
    // Assigned before the move below, which targets the current name; m_passwordHome still names
    // the old account then.
    publish(m_username, value, &ServerController::usernameChanged);
    m_settings.setValue(QLatin1StringView(SettingsKey::username), value);
    syncSettings();
    // A corrected name keeps its password: it moves to the new name after the typing pause. One
    // not read yet is read where it is kept and moves then.
    if (m_passwordKnown)
        movePasswordToCurrentAccount();
}

void ServerController::setForceDisconnect(bool value)
{
    publish(m_forceDisconnect, value, &ServerController::forceDisconnectChanged);
    m_settings.setValue(QLatin1StringView(SettingsKey::forceDisconnect), value);
    syncSettings();
}

void ServerController::setPasswordOnCommandLine(bool value)
{
    publish(m_passwordOnCommandLine, value, &ServerController::passwordOnCommandLineChanged);
    m_settings.setValue(QLatin1StringView(SettingsKey::passwordOnCommandLine), value);
    syncSettings();
}

// An empty message is stored too, and reads back the same as a missing key.
void ServerController::setDisconnectMessage(const QString& value)
{
    publish(m_disconnectMessage, value, &ServerController::disconnectMessageChanged);
    m_settings.setValue(QLatin1StringView(SettingsKey::disconnectMessage), value);
    syncSettings();
}
