// The status that the window and vantorel-check both derive from the two process checks.

#include "ServerStatusCheck.h"

#include <QTest>

// Feeds a table of process check results through ServerStatusCheck::decide and compares the
// optional status that comes back. A running server decides the matter even when the helper is not
// found. With both absent, the fmsadmin flag chooses between serviceOffline and unknown. A check
// that gave no answer leaves the result empty instead of turning into a status.
class ServerStatusCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decide_data()
    {
        QTest::addColumn<std::optional<bool>>("helper");
        QTest::addColumn<std::optional<bool>>("server");
        QTest::addColumn<bool>("fmsadminInstalled");
        QTest::addColumn<std::optional<ServerStatus>>("status");

        const std::optional<bool> yes = true, no = false, noAnswer = std::nullopt;
        QTest::newRow("both run") << yes << yes << true << std::optional(ServerStatus::running);
        QTest::newRow("server without helper") << no << yes << true << std::optional(ServerStatus::running);
        QTest::newRow("helper alone") << yes << no << true << std::optional(ServerStatus::stopped);
        // Paired with the row above: with the helper running and the server not, the result is
        // stopped whether or not fmsadmin is installed.
        QTest::newRow("helper alone, no fmsadmin")
            << yes << no << false << std::optional(ServerStatus::stopped);
        QTest::newRow("neither") << no << no << true << std::optional(ServerStatus::serviceOffline);
        QTest::newRow("neither, no fmsadmin") << no << no << false << std::optional(ServerStatus::unknown);
        QTest::newRow("helper check failed") << noAnswer << yes << true << std::optional<ServerStatus>();
        // An empty answer is not the same as no: yes and no give stopped, yes and no answer give
        // no status.
        QTest::newRow("server check failed") << yes << noAnswer << true << std::optional<ServerStatus>();
        QTest::newRow("both failed") << noAnswer << noAnswer << false << std::optional<ServerStatus>();
    }

    void decide()
    {
        QFETCH(std::optional<bool>, helper);
        QFETCH(std::optional<bool>, server);
        QFETCH(bool, fmsadminInstalled);
        QFETCH(std::optional<ServerStatus>, status);
        QCOMPARE(ServerStatusCheck::decide(helper, server, fmsadminInstalled), status);
    }
};

QTEST_GUILESS_MAIN(ServerStatusCheckTest)

#include "tst_serverstatuscheck.moc"
