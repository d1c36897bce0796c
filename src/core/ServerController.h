#pragma once

#include "FmsadminCommands.h"
#include "OwnCommand.h"
#include "PlatformTools.h"
#include "ProcessRunner.h"
#include "ServerProcess.h"
#include "ServerStatus.h"

#include <QBasicTimer>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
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
    Q_PROPERTY(QDateTime busySince READ busySince NOTIFY busySinceChanged)
    Q_PROPERTY(QDateTime passwordWaitSince READ passwordWaitSince NOTIFY passwordWaitSinceChanged)
    Q_PROPERTY(QString log READ log NOTIFY logChanged)
    Q_PROPERTY(LogStatus logStatus READ logStatus NOTIFY logStatusChanged)
    Q_PROPERTY(std::optional<int> clientCount READ clientCount NOTIFY clientCountChanged)
    Q_PROPERTY(std::optional<QString> clientCountError READ clientCountError NOTIFY clientCountErrorChanged)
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
    Q_PROPERTY(
        QMap<QString, bool> autoRestartSettings READ autoRestartSettings NOTIFY autoRestartSettingsChanged)
    Q_PROPERTY(std::optional<int> databaseCount READ databaseCount NOTIFY databaseCountChanged)
    Q_PROPERTY(
        std::optional<QString> databaseCountError READ databaseCountError NOTIFY databaseCountErrorChanged)
    Q_PROPERTY(QStringList databaseColumns READ databaseColumns NOTIFY databaseColumnsChanged)
    Q_PROPERTY(QList<QStringList> databases READ databases NOTIFY databasesChanged)
    Q_PROPERTY(
        std::optional<QString> databaseListFailure READ databaseListFailure NOTIFY databaseListFailureChanged)
    Q_PROPERTY(std::optional<QString> busyDatabaseID READ busyDatabaseID NOTIFY busyDatabaseIDChanged)
    Q_PROPERTY(bool isSendingMessage READ isSendingMessage NOTIFY isSendingMessageChanged)
    Q_PROPERTY(bool watchDatabases READ watchDatabases WRITE setWatchDatabases NOTIFY watchDatabasesChanged)
    Q_PROPERTY(QStringList scheduleColumns READ scheduleColumns NOTIFY schedulesChanged)
    Q_PROPERTY(QList<QStringList> schedules READ schedules NOTIFY schedulesChanged)
    Q_PROPERTY(bool watchSchedules READ watchSchedules WRITE setWatchSchedules NOTIFY watchSchedulesChanged)
    Q_PROPERTY(bool showSettings READ showSettings WRITE setShowSettings NOTIFY showSettingsChanged)
    Q_PROPERTY(QString fmsadminPath READ fmsadminPath WRITE setFmsadminPath NOTIFY fmsadminPathChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(
        bool forceDisconnect READ forceDisconnect WRITE setForceDisconnect NOTIFY forceDisconnectChanged)
    // The password on fmsadmin's command line (where other accounts can read it) instead of its
    // prompt: only for a server whose fmsadmin does not prompt. Off unless the user turns it on.
    Q_PROPERTY(bool passwordOnCommandLine READ passwordOnCommandLine WRITE setPasswordOnCommandLine NOTIFY
                   passwordOnCommandLineChanged)
    Q_PROPERTY(QString disconnectMessage READ disconnectMessage WRITE setDisconnectMessage NOTIFY
                   disconnectMessageChanged)
    Q_PROPERTY(bool passwordStoreFailed READ passwordStoreFailed NOTIFY passwordStoreFailedChanged)
    Q_PROPERTY(bool settingsWriteFailed READ settingsWriteFailed NOTIFY settingsWriteFailedChanged)

public:
    // The changes that act on one row of a sheet, or on the whole sheet; one of each group runs at a
    // time, each with a time limit and a way to cancel it.
    enum class RowGroup { database, message, client, process, schedule };
    Q_ENUM(RowGroup)

    explicit ServerController(PlatformTools tools = PlatformTools::forThisSystem(),
                              QObject* parent = nullptr);
    ~ServerController() override;

    const PlatformTools& tools() const { return m_tools; }

    ServerStatus status() const { return m_status; }
    QDateTime lastChecked() const { return m_lastChecked; } // invalid before the first check
    bool isBusy() const { return m_isBusy; }
    // When the Database Server or service command in flight started; invalid while none runs.
    QDateTime busySince() const { return m_busySince; }
    // When the oldest command still waiting for the password was asked for; invalid while none
    // waits. The log then reads passwordWaitText(), and cancelCommand() ends the wait.
    QDateTime passwordWaitSince() const { return m_passwordWaitSince; }
    QString log() const { return m_log; }
    LogStatus logStatus() const { return m_logStatus; }
    std::optional<int> clientCount() const { return m_clientCount; }
    // Why the last client listing gave no count (the tool's first line, or that it did not
    // answer); none once a listing succeeds or the figures are cleared.
    std::optional<QString> clientCountError() const { return m_clientCountError; }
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
    std::optional<QString> databaseCountError() const { return m_databaseCountError; }
    QStringList databaseColumns() const { return m_databaseColumns; }
    QList<QStringList> databases() const { return m_databases; }
    std::optional<QString> databaseListFailure() const { return m_databaseListFailure; }
    std::optional<QString> busyDatabaseID() const { return m_busyDatabaseID; }
    bool isSendingMessage() const { return m_isSendingMessage; }
    bool watchDatabases() const { return m_watchDatabases; }
    bool isFetchingDatabases() const { return m_isFetchingDatabases; }
    QStringList scheduleColumns() const { return m_scheduleColumns; }
    QList<QStringList> schedules() const { return m_schedules; }
    // The tool's own text when LIST SCHEDULES -s gave no table (or failed); none otherwise.
    std::optional<QString> scheduleListFailure() const { return m_scheduleListFailure; }
    std::optional<QString> busyScheduleID() const { return m_busyScheduleID; }
    bool watchSchedules() const { return m_watchSchedules; }
    // When the change of `group` in flight started; invalid while none runs.
    QDateTime rowCommandSince(RowGroup group) const;
    bool showSettings() const { return m_showSettings; }
    bool isFetchingClientCount() const { return m_isFetchingClientCount; }
    bool isFetchingDatabaseCount() const { return m_isFetchingDatabaseCount; }
    bool isListingProcesses() const { return m_isListingProcesses; }
    QString fmsadminPath() const { return m_fmsadminPath; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    bool forceDisconnect() const { return m_forceDisconnect; }
    bool passwordOnCommandLine() const { return m_passwordOnCommandLine; }
    QString disconnectMessage() const { return m_disconnectMessage; }
    bool hasRefreshTimer() const { return m_refreshTimer != nullptr; }
    // The machine's name as the status section shows it; worked out once per process.
    QString serverName() const;
    // Whether fmsadminPath names an executable file; checked afresh on every call.
    bool isFmsadminAvailable() const;
    // The credential store's last answer about the password was that it could not read or keep it.
    bool passwordStoreFailed() const { return m_passwordStoreFailed; }
    // The settings file cannot be written: changes last only until the program quits.
    bool settingsWriteFailed() const { return m_settingsWriteFailed; }
    // The password is what the store holds, or what the user assigned.
    bool isPasswordKnown() const { return m_passwordKnown; }
    // Commands may pass the password: no user name is set, or the password is known and the user
    // is not in the middle of typing it.
    bool isPasswordReady() const;
    // A read of the credential store has not answered yet.
    bool isReadingPassword() const { return m_passwordReadsInFlight > 0; }
    // A password assignment is waiting for the typing pause, or its store job is running.
    bool isSavingPassword() const { return m_pendingPasswordSave.has_value() || m_passwordSaving; }

    void setAutoRefreshClients(bool value);
    void setWatchDatabases(bool value);
    void setWatchSchedules(bool value);
    void setShowSettings(bool value);
    void setFmsadminPath(const QString& value);
    void setUsername(const QString& value);
    void setPassword(const QString& value);
    void setForceDisconnect(bool value);
    void setPasswordOnCommandLine(bool value);
    void setDisconnectMessage(const QString& value);
    // Stores an assigned password at once instead of after the typing pause (the field was left,
    // the settings closed, the program quits). Returns at once; the store answers later.
    void savePasswordNow();

    // The Admin Console user name and password, as the command lines take them.
    FmsadminCredentials credentials() const;

    // How long a listing (clients, files, processes, auto-restart reads) may take before it is
    // ended: 60 s, or VANTOREL_LISTING_TIMEOUT_MS as read at first use.
    static std::chrono::milliseconds listingTimeout();
    // How long one process check may hold the GUI thread.
    static constexpr std::chrono::milliseconds processCheckTimeout{2000};
    // How long a command may wait for the password before it is dropped: 60 s, or
    // VANTOREL_PASSWORD_WAIT_TIMEOUT_MS as read at first use.
    static std::chrono::milliseconds passwordWaitTimeout();
    // The log while a command waits for the password.
    static QString passwordWaitText();

    // Asks the credential store for the password unless it is known or a read is under way. The
    // first status check calls it, and each refresh after until the store has answered with it or
    // the user has assigned one; the answer comes later.
    void loadPassword();

    // Status and the Database Server.
    // Checks the status (asking the credential store for the password the first time), then every
    // 5 seconds. Nothing touches the store before, so a window shows before anything waits on it.
    void startAutoRefresh();
    void stopAutoRefresh();
    void refreshStatus();
    void start();
    void stop();
    void restart();
    // Ends the commands waiting for the password, or else the Database Server or service command
    // in flight when the system lets it.
    void cancelCommand();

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

    // The server's schedules (LIST SCHEDULES -s), named by ScheduleTable::reference(); one command
    // runs at a time and a refresh follows it.
    void refreshSchedules();
    void runSchedule(const QString& schedule);
    void setScheduleEnabled(const QString& schedule, bool enabled);

    // Ends the change of `group` in flight; its busy marker clears and the log says so.
    void cancelRowCommand(RowGroup group);
    // How long a change of a row may take before it is ended: 2 minutes, or
    // VANTOREL_ROW_COMMAND_TIMEOUT_MS as read at first use.
    static std::chrono::milliseconds rowCommandTimeout();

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
    void busySinceChanged();
    void passwordWaitSinceChanged();
    void logChanged();
    void logStatusChanged();
    void clientCountChanged();
    void clientCountErrorChanged();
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
    void databaseCountErrorChanged();
    void databaseColumnsChanged();
    void databasesChanged();
    void databaseListFailureChanged();
    void busyDatabaseIDChanged();
    void isSendingMessageChanged();
    void watchDatabasesChanged();
    void showSettingsChanged();
    void schedulesChanged(); // the columns, the rows and the failure text
    void busyScheduleIDChanged();
    void watchSchedulesChanged();
    void rowCommandsChanged();
    void fmsadminPathChanged();
    void usernameChanged();
    void passwordChanged();
    void forceDisconnectChanged();
    void passwordOnCommandLineChanged();
    void disconnectMessageChanged();
    void passwordStoreFailedChanged();
    void settingsWriteFailedChanged();
    // The credential store has answered one save; isSavingPassword() tells whether more follow.
    void passwordSaveFinished();
    // This program's own Database Server and service commands, as each starts and ends (the end
    // before the status check that follows it).
    void ownCommandStarted(OwnCommand command);
    void ownCommandFinished(OwnCommand command, int exitCode, const QString& output);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // Assigns a published property and notifies, whether or not the value changed.
    template <typename T, typename V> void publish(T& member, V&& value, void (ServerController::*signal)())
    {
        member = std::forward<V>(value);
        Q_EMIT(this->*signal)();
        Q_EMIT changed();
    }
    void setLog(const QString& text, LogStatus status);
    QString passwordAccount() const;
    void syncSettings();

    void readPassword();
    void checkQuietlyWhileReading();
    void handleQuietCheck(int state);
    // `account` is the one that was read; none: the store could not be read.
    void handlePasswordLoaded(const std::optional<QString>& password, const QString& account);
    void storeStillUnreadable();
    // The known password now belongs to the current user name: written there, then removed from
    // the account it was kept under, after the typing pause.
    void movePasswordToCurrentAccount();
    // Hands the known password to the store under the current user name after the typing pause.
    void schedulePasswordSave();
    void startNextPasswordSave();
    void removeOldPasswordItems(QStringList accounts);
    void beginPasswordWait();
    void endPasswordWait();
    void dropCommandsWaitingForPassword();
    // Whether work that passes the credentials may run now: it may when no user name is set or the
    // password is known. Otherwise `retry` waits for the store's answer (one waiting per non-empty
    // `key`) and runs then; when the store cannot be read, `refused` runs instead.
    bool whenCredentialsKnown(const QString& key, std::function<void()> retry,
                              std::function<void()> refused = {});
    void runAwaitingCredentials(bool known);
    void refuseWithoutPassword(bool processCommand);
    // Why work that passes the password cannot run: the store could not be read.
    static QString passwordUnreadableText();

    void run(const QString& verb, bool force);
    void handleCommandResult(const CommandResult& result, const QString& verb, const QString& echo);

    // The busy state of a Database Server or service command: `echo` is what its result entry
    // and a cancel will name it by. Returns the control that ends it and the serial its result
    // must carry to be applied.
    std::pair<std::shared_ptr<ProcessRunner::RunControl>, quint64> beginCommand(const QString& runningText,
                                                                                const QString& echo);
    // Clears the busy state when `serial` is the command in flight; false for a late result of
    // one that was cancelled.
    bool endCommand(quint64 serial);

    void runLaunchctl(const QString& action);
    static CommandResult runElevatedLaunchctl(const PlatformTools& tools, const QString& action,
                                              std::shared_ptr<ProcessRunner::RunControl> control);
    void handleServiceCommandResult(const CommandResult& result, const QString& action);

    void refreshDatabaseCount();
    void handleClientCountResult(const CommandResult& result);
    void handleDatabaseCountResult(const CommandResult& result);
    void handleDisconnectClientResult(const CommandResult& result);

    void handleDatabaseListResult(const CommandResult& result);
    // `extraTime` is added to the time limit (a close waits out its delay).
    void runDatabaseCommand(const QString& database, const FmsadminCommand& command,
                            std::chrono::milliseconds extraTime = {});

    void handleScheduleListResult(const CommandResult& result);
    void runScheduleCommand(const QString& schedule, const FmsadminCommand& command);

    // Registers the change of `group` about to run: `onCancelled` runs with the cancel's entry if
    // it is cancelled. Returns the control that ends it and the serial its result must carry.
    std::pair<std::shared_ptr<ProcessRunner::RunControl>, quint64>
    beginRowCommand(RowGroup group, const QString& echo,
                    std::function<void(const CommandResult&)> onCancelled);
    // Whether the result with `serial` is the one awaited (false after a cancel); forgets it.
    bool endRowCommand(RowGroup group, quint64 serial);
    ProcessRunner::RunOptions rowCommandOptions(const std::shared_ptr<ProcessRunner::RunControl>& control,
                                                std::chrono::milliseconds extra = {}) const;

    void refreshProcessStates();
    void handleProcessCommandResult(const CommandResult& result, const QString& verb,
                                    const ServerProcess& process);
    void processCommandCancelled(const CommandResult& cancelled, const QString& what, const QString& echo);
    void applyAutoRestartSettings(const QMap<QString, bool>& settings, const std::optional<QString>& failure);
    void handleAutoRestartResult(const CommandResult& change, const QString& flag,
                                 std::optional<bool> confirmed, const ServerProcess& process);

    const PlatformTools m_tools;
    QSettings m_settings;

    ServerStatus m_status = ServerStatus::unknown;
    QDateTime m_lastChecked;
    bool m_isBusy = false;
    QDateTime m_busySince;
    std::shared_ptr<ProcessRunner::RunControl> m_commandControl;
    quint64 m_commandSerial = 0;
    QString m_commandEcho;
    QString m_runningText;
    QString m_log;
    LogStatus m_logStatus = LogStatus::neutral;
    std::optional<int> m_clientCount;
    std::optional<QString> m_clientCountError;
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
    std::optional<QString> m_databaseCountError;
    QStringList m_databaseColumns;
    QList<QStringList> m_databases;
    std::optional<QString> m_databaseListFailure;
    std::optional<QString> m_busyDatabaseID;
    bool m_isSendingMessage = false;
    bool m_watchDatabases = false;
    bool m_isFetchingDatabases = false;
    bool m_listDatabasesAgain = false;
    QStringList m_scheduleColumns;
    QList<QStringList> m_schedules;
    std::optional<QString> m_scheduleListFailure;
    std::optional<QString> m_busyScheduleID;
    bool m_watchSchedules = false;
    bool m_isFetchingSchedules = false;
    bool m_listSchedulesAgain = false;
    struct RowRun {
        std::shared_ptr<ProcessRunner::RunControl> control;
        QDateTime since;
        quint64 serial = 0;
        QString echo;
        std::function<void(const CommandResult&)> onCancelled;
    };
    QMap<RowGroup, RowRun> m_rowRuns;
    quint64 m_rowSerial = 0;
    bool m_showSettings = false;
    bool m_isFetchingClientCount = false;
    bool m_isFetchingDatabaseCount = false;
    bool m_isListingProcesses = false;
    bool m_processListingPending = false; // asked for while one ran: one more when it ends
    QString m_fmsadminPath;
    QString m_username;
    QString m_password;
    bool m_forceDisconnect = false;
    bool m_passwordOnCommandLine = false;
    QString m_disconnectMessage;
    QString m_processCheckProblem; // why pgrep could not tell, as last logged; empty while it can
    QPointer<QTimer> m_refreshTimer;

    QDateTime m_passwordWaitSince;
    QBasicTimer m_passwordWaitTimer;
    bool m_passwordKnown = false;
    bool m_passwordBeingTyped = false; // assigned, and the typing pause or the field's end not yet come
    // The account whose item holds the password (or will, once the pending save is written).
    QString m_passwordHome;
    int m_passwordReadsInFlight = 0;
    bool m_quietCheckRunning = false;
    QDateTime
        m_lastPasswordReadEnded; // a store that cannot be asked quietly is asked again only after a pause
    bool m_passwordReadFailed = false;
    bool m_passwordStoreFailed = false;
    bool m_settingsWriteFailed = false;
    struct PasswordSave {
        QString password;
        QString account;
        QStringList leave; // accounts the password moved away from: removed once it is written
    };
    std::optional<PasswordSave> m_pendingPasswordSave; // the newest value, not yet handed to the store
    bool m_passwordSaving = false;
    QBasicTimer m_passwordSaveTimer; // the typing pause; not a QTimer, the refresh timer is the only one
    struct AwaitingCredentials {
        QString key;
        std::function<void()> retry;
        std::function<void()> refused;
    };
    QList<AwaitingCredentials> m_awaitingCredentials;
};
