#pragma once

#include "CheckReport.h"
#include "FmsadminCommands.h"
#include "PlatformTools.h"
#include "ProcessRunner.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

// One check of the local server, as the window makes it: the status from the process check, then,
// when the Database Server runs and credentials are at hand, LIST CLIENTS and LIST FILES -s side
// by side. Everything it waits for is bounded by one time limit; when that passes, every child
// still running is ended and the report says so.
class CheckRun : public QObject {
    Q_OBJECT
public:
    struct Setup {
        PlatformTools tools;
        QString fmsadminPath;
        // From a credentials file; otherwise the password is read from the credential store
        // under `storedUsername`, the user name the window keeps.
        std::optional<FmsadminCredentials> credentials;
        QString storedUsername;
        std::chrono::milliseconds timeLimit{10000};
    };

    explicit CheckRun(Setup setup, QObject* parent = nullptr);

    void start();

Q_SIGNALS:
    void finished(const CheckReport& report);

private:
    std::chrono::milliseconds remaining() const;
    void readStoredPassword();
    void runListings(const FmsadminCredentials& credentials);
    void handleClients(const CommandResult& result);
    void handleDatabases(const CommandResult& result);
    void listingDone();
    bool endedByTheTimeLimit(const CommandResult& result);
    void timeOut();
    void finish();
    // The tool's text, with the password, should a tool ever print it, masked.
    QString toolText(const CommandResult& result) const;

    Setup m_setup;
    CheckReport m_report;
    QElapsedTimer m_clock;
    QTimer m_deadline;
    QString m_password;
    QString m_clientsError;
    QString m_databasesError;
    std::shared_ptr<ProcessRunner::RunControl> m_clientsControl;
    std::shared_ptr<ProcessRunner::RunControl> m_databasesControl;
    int m_listingsPending = 0;
    bool m_finished = false;
};
