#pragma once

#include "FmsadminCommands.h"
#include "PlatformTools.h"
#include "ServerProcess.h"
#include "ServerStatus.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <optional>



// The one model object of the program: what is known about the local FileMaker Server, the
// user's connection settings, and every operation that runs an external program. All state is
// read and written on the GUI thread; tools run on background threads and their results come back
// here. Every published property notifies on every assignment, through its own signal and the
// shared changed() stream.
class ServerController : public QObject {
    Q_OBJECT
    Q_PROPERTY(ServerStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(QDateTime lastChecked READ lastChecked NOTIFY lastCheckedChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(QString log READ log NOTIFY logChanged)
    Q_PROPERTY(LogStatus logStatus READ logStatus NOTIFY logStatusChanged)
    Q_PROPERTY(std::optional<int> clientCount READ clientCount NOTIFY clientCountChanged)
    Q_PROPERTY(QStringList clientColumns READ clientColumns NOTIFY clientColumnsChanged)
    Q_PROPERTY(QList<QStringList> clients READ clients NOTIFY clientsChanged)
    Q_PROPERTY(std::optional<QString> disconnectingClientID READ disconnectingClientID NOTIFY
                   disconnectingClientIDChanged)
    Q_PROPERTY(bool autoRefreshClients READ autoRefreshClients WRITE setAutoRefreshClients NOTIFY
                   autoRefreshClientsChanged)
    Q_PROPERTY(std::optional<QSet<QString>> runningProcessNames READ runningProcessNames NOTIFY
                   runningProcessNamesChanged)
    Q_PROPERTY(std::optional<QString> busyProcessID READ busyProcessID NOTIFY busyProcessIDChanged)
    Q_PROPERTY(std::optional<QString> processMessage READ processMessage NOTIFY processMessageChanged)
    Q_PROPERTY(bool processMessageIsError READ processMessageIsError NOTIFY processMessageIsErrorChanged)
    Q_PROPERTY(QMap<QString, bool> autoRestartSettings READ autoRestartSettings NOTIFY autoRestartSettingsChanged)
    Q_PROPERTY(std::optional<int> databaseCount READ databaseCount NOTIFY databaseCountChanged)
    Q_PROPERTY(QStringList databaseColumns READ databaseColumns NOTIFY databaseColumnsChanged)
    Q_PROPERTY(QList<QStringList> databases READ databases NOTIFY databasesChanged)
    Q_PROPERTY(std::optional<QString> databaseListFailure READ databaseListFailure NOTIFY
                   databaseListFailureChanged)
    Q_PROPERTY(std::optional<QString> busyDatabaseID READ busyDatabaseID NOTIFY busyDatabaseIDChanged)
    Q_PROPERTY(bool isSendingMessage READ isSendingMessage NOTIFY isSendingMessageChanged)
    Q_PROPERTY(bool watchDatabases READ watchDatabases WRITE setWatchDatabases NOTIFY watchDatabasesChanged)
    Q_PROPERTY(bool showSettings READ showSettings WRITE setShowSettings NOTIFY showSettingsChanged)
    Q_PROPERTY(QString fmsadminPath READ fmsadminPath WRITE setFmsadminPath NOTIFY fmsadminPathChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool forceDisconnect READ forceDisconnect WRITE setForceDisconnect NOTIFY forceDisconnectChanged)
    Q_PROPERTY(QString disconnectMessage READ disconnectMessage WRITE setDisconnectMessage NOTIFY
                   disconnectMessageChanged)

public:
    explicit ServerController(PlatformTools tools = PlatformTools::forThisSystem(), QObject* parent = nullptr);
    ~ServerController() override;

    const PlatformTools& tools() const { return m_tools; }

    ServerStatus status() const { return m_status; }
    QDateTime lastChecked() const { return m_lastChecked; } // invalid before the first check
    bool isBusy() const { return m_isBusy; }
    QString log() const { return m_log; }
    LogStatus logStatus() const { return m_logStatus; }
    std::optional<int> clientCount() const { return m_clientCount; }
    QStringList clientColumns() const { return m_clientColumns; }
    QList<QStringList> clients() const { return m_clients; }
    std::optional<QString> disconnectingClientID() const { return m_disconnectingClientID; }
    bool autoRefreshClients() const { return m_autoRefreshClients; }
    std::optional<QSet<QString>> runningProcessNames() const { return m_runningProcessNames; }
    std::optional<QString> busyProcessID() const { return m_busyProcessID; }
    std::optional<QString> processMessage() const { return m_processMessage; }
    bool processMessageIsError() const { return m_processMessageIsError; }
    QMap<QString, bool> autoRestartSettings() const { return m_autoRestartSettings; }
    std::optional<int> databaseCount() const { return m_databaseCount; }
    QStringList databaseColumns() const { return m_databaseColumns; }
    QList<QStringList> databases() const { return m_databases; }
    std::optional<QString> databaseListFailure() const { return m_databaseListFailure; }
    std::optional<QString> busyDatabaseID() const { return m_busyDatabaseID; }
    bool isSendingMessage() const { return m_isSendingMessage; }
    bool watchDatabases() const { return m_watchDatabases; }
    bool isFetchingDatabases() const { return m_isFetchingDatabases; }
    bool showSettings() const { return m_showSettings; }
    bool isFetchingClientCount() const { return m_isFetchingClientCount; }
    bool isFetchingDatabaseCount() const { return m_isFetchingDatabaseCount; }
    QString fmsadminPath() const { return m_fmsadminPath; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    bool forceDisconnect() const { return m_forceDisconnect; }
    QString disconnectMessage() const { return m_disconnectMessage; }
    bool hasRefreshTimer() const { return m_refreshTimer != nullptr; }

    void setAutoRefreshClients(bool value);
    void setWatchDatabases(bool value);
    void setShowSettings(bool value);
    void setFmsadminPath(const QString& value);
    void setUsername(const QString& value);
    void setPassword(const QString& value);
    void setForceDisconnect(bool value);
    void setDisconnectMessage(const QString& value);

    // The Admin Console user name and password, as the command lines take them.
    FmsadminCredentials credentials() const;

    // Status and the Database Server.
    void startAutoRefresh();
    void stopAutoRefresh();
    void refreshStatus();
    void start();
    void stop();
    void restart();

    // The whole background service, as administrator.
    void startService();
    void stopService();

    // Clients and databases.
    void refreshClientCount();
    void disconnectClient(const QString& id);

    // The hosted databases one by one (LIST FILES -s), and messages to the clients. A database is
    // named by DatabaseTable::reference(); one command runs at a time.
    void refreshDatabases();
    void openDatabase(const QString& database);
    void closeDatabase(const QString& database, const QString& message, int delaySeconds);
    void pauseDatabase(const QString& database);
    void resumeDatabase(const QString& database);
    // To one client, or to every client without an ID.
    void sendMessage(const std::optional<QString>& clientID, const QString& message);

    // Component processes.
    void runProcessCommand(const QString& verb, const ServerProcess& process);
    std::optional<bool> isRunning(const ServerProcess& process) const;
    void refreshAutoRestartSettings();
    void setAutoRestart(const ServerProcess& process, bool enabled);

Q_SIGNALS:
    void changed();
    void statusChanged();
    void lastCheckedChanged();
    void isBusyChanged();
    void logChanged();
    void logStatusChanged();
    void clientCountChanged();
    void clientColumnsChanged();
    void clientsChanged();
    void disconnectingClientIDChanged();
    void autoRefreshClientsChanged();
    void runningProcessNamesChanged();
    void busyProcessIDChanged();
    void processMessageChanged();
    void processMessageIsErrorChanged();
    void autoRestartSettingsChanged();
    void databaseCountChanged();
    void databaseColumnsChanged();
    void databasesChanged();
    void databaseListFailureChanged();
    void busyDatabaseIDChanged();
    void isSendingMessageChanged();
    void watchDatabasesChanged();
    void showSettingsChanged();
    void fmsadminPathChanged();
    void usernameChanged();
    void passwordChanged();
    void forceDisconnectChanged();
    void disconnectMessageChanged();

private:
    // Assigns a published property and notifies, whether or not the value changed.
    template <typename T, typename V>
    void publish(T& member, V&& value, void (ServerController::*signal)())
    {
        member = std::forward<V>(value);
        Q_EMIT(this->*signal)();
        Q_EMIT changed();
    }
    void setLog(const QString& text, LogStatus status);
    QString passwordAccount() const;

    bool processRunning(const QString& name) const;
    void run(const QString& verb, bool force);
    void handleCommandResult(const QString& output, int code, const QString& echo);

    void runLaunchctl(const QString& action);
    static CommandResult runElevatedLaunchctl(const PlatformTools& tools, const QString& action);
    void handleServiceCommandResult(const QString& output, int code, const QString& action);

    void refreshDatabaseCount();
    void handleClientCountResult(const QString& output, int code);
    void handleDisconnectClientResult(const QString& output, int code);

    void handleDatabaseListResult(const QString& output, int code);
    void runDatabaseCommand(const QString& database, const FmsadminCommand& command);

    void refreshProcessStates();
    void handleProcessCommandResult(const QString& output, int code, const QString& verb,
                                    const ServerProcess& process);
    void applyAutoRestartSettings(const QMap<QString, bool>& settings, const std::optional<QString>& failure);
    void handleAutoRestartResult(const QString& output, int code, const QString& flag,
                                 std::optional<bool> confirmed, const ServerProcess& process);

    const PlatformTools m_tools;
    QSettings m_settings;

    ServerStatus m_status = ServerStatus::unknown;
    QDateTime m_lastChecked;
    bool m_isBusy = false;
    QString m_log;
    LogStatus m_logStatus = LogStatus::neutral;
    std::optional<int> m_clientCount;
    QStringList m_clientColumns;
    QList<QStringList> m_clients;
    std::optional<QString> m_disconnectingClientID;
    bool m_autoRefreshClients = true;
    std::optional<QSet<QString>> m_runningProcessNames;
    std::optional<QString> m_busyProcessID;
    std::optional<QString> m_processMessage;
    bool m_processMessageIsError = false;
    QMap<QString, bool> m_autoRestartSettings;
    std::optional<int> m_databaseCount;
    QStringList m_databaseColumns;
    QList<QStringList> m_databases;
    std::optional<QString> m_databaseListFailure;
    std::optional<QString> m_busyDatabaseID;
    bool m_isSendingMessage = false;
    bool m_watchDatabases = false;
    bool m_isFetchingDatabases = false;
    bool m_listDatabasesAgain = false;
    bool m_showSettings = false;
    bool m_isFetchingClientCount = false;
    bool m_isFetchingDatabaseCount = false;
    QString m_fmsadminPath;
    QString m_username;
    QString m_password;
    bool m_forceDisconnect = false;
    QString m_disconnectMessage;
    QPointer<QTimer> m_refreshTimer;
};
