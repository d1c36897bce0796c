// The client and database listings and client disconnection, against a stand-in fmsadmin.

#include "ControllerTestCase.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The columns begin at characters 0, 12 and 24. The "ë" is one character but two bytes in UTF-8,
// so a split that counted bytes would cut the first row's computer name one place off.
const QString clientTable = u"Client ID   User Name   Computer Name\n"
                            "7           Zoë Brandt  Front Desk iMac\n"
                            "12          sam         Warehouse-PC\n"_s;
}

// Checks the figures and tables the controller reads from the tool's listings, and the command
// that disconnects a client. A status check that finds the server running also starts both
// listings, so most tests call makeRunning() and then waitForListings() to reach a known state.
// They then clear the recorded calls, so that what is counted afterwards comes from the step under
// test. Replies are delayed where a second request must arrive while the first is still running.
class TestServerInventory : public ControllerTestCase {
    Q_OBJECT

public:
    TestServerInventory()
        : ControllerTestCase(u"VantorelInventoryTests"_s)
    {
    }

private:
    // A running Database Server and a user name: the listings may run.
    void makeRunning()
    {
        tools().startProcess(tools().platform().databaseProcessName);
        controller().setUsername(u"admin"_s);
        controller().refreshStatus();
        QCOMPARE(controller().status(), ServerStatus::running);
    }

    // Returns at once if nothing is being fetched, so it has to follow a call that starts a
    // listing; the controller raises its flags within that call.
    void waitForListings()
    {
        QTRY_VERIFY_WITH_TIMEOUT(
            !controller().isFetchingClientCount() && !controller().isFetchingDatabaseCount(), timeout());
    }

    // value() gives an empty string for a missing word, so a call of one word simply does not
    // match.
    QList<QStringList> callsOf(const QString& verb, const QString& object)
    {
        QList<QStringList> matching;
        for (const QStringList& call : tools().fmsadminCalls()) {
            if (call.value(0) == verb && call.value(1) == object)
                matching << call;
        }
        return matching;
    }

private Q_SLOTS:
    void init()
    {
        // This slot takes the place of the base class's init(), whose setup runs only because it
        // is called here. The default replies follow it, and a test may replace them before
        // makeRunning().
        ControllerTestCase::init();
        tools().setReply(u"LIST_CLIENTS"_s, clientTable);
        // Three lines count as databases, with the extension in either case. The heading and
        // notes.txt do not.
        tools().setReply(u"LIST_FILES"_s,
                         u"Databases\n/Data/A.fmp12\n/Data/Sub Folder/B.FMP12\n/Data/C.fmp12\nnotes.txt\n"_s);
    }

    void listsClientsAndDatabases()
    {
        makeRunning();
        waitForListings();
        QCOMPARE(controller().clientColumns(),
                 (QStringList{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s}));
        QCOMPARE(controller().clients().size(), 2);
        QCOMPARE(controller().clients().at(0), (QStringList{u"7"_s, u"Zoë Brandt"_s, u"Front Desk iMac"_s}));
        QCOMPARE(controller().clientCount(), std::optional<int>(2));
        QCOMPARE(controller().databaseCount(), std::optional<int>(3));
        // The credentials are always on these command lines, before -y.
        QCOMPARE(callsOf(u"LIST"_s, u"CLIENTS"_s).value(0),
                 (QStringList{u"LIST"_s, u"CLIENTS"_s, u"-u"_s, u"admin"_s, u"-y"_s}));
        QCOMPARE(callsOf(u"LIST"_s, u"FILES"_s).value(0),
                 (QStringList{u"LIST"_s, u"FILES"_s, u"-u"_s, u"admin"_s, u"-y"_s}));
        QCOMPARE(controller().log(), u"Ready."_s); // listings never write the log
    }

    // A header without rows is an answer, zero clients with known columns, whereas a failed call
    // leaves the count unset and the columns empty.
    void readsListingResults_data()
    {
        QTest::addColumn<QString>("clients");
        QTest::addColumn<int>("code");
        QTest::addColumn<std::optional<int>>("count");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("header only") << u"Client ID  User Name\n"_s << 0 << std::optional<int>(0)
                                     << QStringList{u"Client ID"_s, u"User Name"_s};
        QTest::newRow("failure") << u"Error: 10502 (Host unreachable)\n"_s << 1 << std::optional<int>()
                                 << QStringList();
    }
    void readsListingResults()
    {
        QFETCH(QString, clients);
        QFETCH(int, code);
        QFETCH(std::optional<int>, count);
        QFETCH(QStringList, columns);
        tools().setReply(u"LIST_CLIENTS"_s, clients, code);
        // "x" is no database name, so exit code 0 gives a count of zero and any other code gives
        // none.
        tools().setReply(u"LIST_FILES"_s, u"x"_s, code);
        makeRunning();
        waitForListings();
        QCOMPARE(controller().clientCount(), count);
        QCOMPARE(controller().clientColumns(), columns);
        QVERIFY(controller().clients().isEmpty());
        QCOMPARE(controller().databaseCount(), code == 0 ? std::optional<int>(0) : std::nullopt);
        QCOMPARE(controller().log(), u"Ready."_s);
    }

    void clearsFiguresWhenTheyCannotBeRead_data()
    {
        QTest::addColumn<bool>("stopServer");
        QTest::newRow("server stopped, listing in flight") << true;
        QTest::newRow("no user name") << false;
    }
    // Both rows have a listing under way when its precondition goes away. The old figures must
    // vanish at the status check, not when the late reply arrives.
    void clearsFiguresWhenTheyCannotBeRead()
    {
        QFETCH(bool, stopServer);
        makeRunning();
        waitForListings();
        QVERIFY(controller().clientCount());
        tools().setReply(u"LIST_CLIENTS"_s, clientTable, 0, 1.0);
        controller().refreshClientCount(); // in flight from here
        // The first of the two calls came from makeRunning(); waiting for the second makes sure
        // the tool is really running before the state changes.
        QTRY_COMPARE_WITH_TIMEOUT(callsOf(u"LIST"_s, u"CLIENTS"_s).size(), 2, timeout());
        tools().clearCalls();

        if (stopServer)
            tools().stopProcess(tools().platform().databaseProcessName);
        else
            controller().setUsername({});
        controller().refreshStatus();
        QCOMPARE(controller().clientCount(), std::nullopt);
        QVERIFY(controller().clientColumns().isEmpty());
        QVERIFY(controller().clients().isEmpty());
        QCOMPARE(controller().databaseCount(), std::nullopt);
        // The calls were cleared above, so this shows that the status check started no new
        // listing.
        QVERIFY(tools().fmsadminCalls().isEmpty());
    }

    void runsOneListingAtATime()
    {
        makeRunning();
        waitForListings();
        tools().clearCalls();
        tools().setReply(u"LIST_CLIENTS"_s, clientTable, 0, 0.3);
        // Three requests come while the reply is held back: two direct ones and one through the
        // status check. The single call counted after the wait shows that the extra ones are
        // dropped and not queued.
        controller().refreshClientCount();
        controller().refreshClientCount();
        controller().refreshStatus();
        waitForListings();
        QCOMPARE(callsOf(u"LIST"_s, u"CLIENTS"_s).size(), 1);
        // Once the listing has ended the next request runs again, which brings the total to two.
        controller().refreshClientCount();
        waitForListings();
        QCOMPARE(callsOf(u"LIST"_s, u"CLIENTS"_s).size(), 2);
    }

    // The message option is added after -y only if something is left after trimming. "  Back at
    // 9.\nThanks!\n" loses its outer blanks and last line break but keeps the inner one, and a
    // message of blanks alone gives the same command as none.
    void disconnectsWithTheTrimmedMessage_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("expected");
        const QStringList base{u"DISCONNECT"_s, u"CLIENT"_s, u"12"_s, u"-u"_s, u"admin"_s, u"-y"_s};
        QTest::newRow("no message") << u"admin"_s << QString() << base;
        QTest::newRow("only blanks and line breaks") << u"admin"_s << u"  \n\t\r\n "_s << base;
        QTest::newRow("trimmed, inner line break kept")
            << u"admin"_s << u"  Back at 9.\nThanks!\n"_s
            << (base + QStringList{u"-m"_s, u"Back at 9.\nThanks!"_s});
        QTest::newRow("no user name still tries")
            << QString() << QString() << QStringList{u"DISCONNECT"_s, u"CLIENT"_s, u"12"_s, u"-y"_s};
    }
    void disconnectsWithTheTrimmedMessage()
    {
        QFETCH(QString, username);
        QFETCH(QString, message);
        QFETCH(QStringList, expected);
        // makeRunning() is not called: a disconnection is tried whatever the status is.
        controller().setUsername(username);
        controller().setDisconnectMessage(message);
        // The delay keeps the first disconnection busy while the second is requested.
        tools().setReply(u"DISCONNECT_CLIENT"_s, {}, 0, 0.3);
        controller().disconnectClient(u"12"_s);
        QCOMPARE(controller().disconnectingClientID(), std::optional<QString>(u"12"_s));
        controller().disconnectClient(u"7"_s); // one at a time
        QTRY_COMPARE_WITH_TIMEOUT(controller().disconnectingClientID(), std::nullopt, timeout());
        // Compares the whole list, so a call for client 7 would fail the test even if it came
        // later than the first.
        QCOMPARE(callsOf(u"DISCONNECT"_s, u"CLIENT"_s), QList<QStringList>{expected});
        QCOMPARE(controller().log(), u"Client disconnected."_s);
        QCOMPARE(controller().logStatus(), LogStatus::success);
    }

    void reportsAFailedDisconnection()
    {
        makeRunning();
        waitForListings();
        // Drops the listing from makeRunning(), so the one counted at the end is the one that
        // follows the failure.
        tools().clearCalls();
        tools().setReply(u"DISCONNECT_CLIENT"_s, u"Error: 11005 (Disconnect Client invalid ID)\n"_s, 4);
        controller().disconnectClient(u"99"_s);
        QTRY_COMPARE_WITH_TIMEOUT(controller().disconnectingClientID(), std::nullopt, timeout());
        // The tool's output goes into the log unchanged, final line break included.
        QCOMPARE(controller().log(), u"Error: 11005 (Disconnect Client invalid ID)\n"_s);
        QCOMPARE(controller().logStatus(), LogStatus::error);
        // The client table is read again at once.
        QTRY_COMPARE_WITH_TIMEOUT(callsOf(u"LIST"_s, u"CLIENTS"_s).size(), 1, timeout());
    }

    void doesNothingWithoutTheTool()
    {
        makeRunning();
        waitForListings();
        // Points to a file that does not exist, after a successful listing, so there is a count to
        // keep.
        controller().setFmsadminPath(tools().dir() + u"/gone"_s);
        tools().clearCalls();
        controller().refreshClientCount();
        controller().disconnectClient(u"7"_s);
        QCOMPARE(controller().clientCount(), std::optional<int>(2)); // kept
        QCOMPARE(controller().disconnectingClientID(), std::nullopt);
        QVERIFY(tools().fmsadminCalls().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestServerInventory)
#include "tst_serverinventory.moc"
