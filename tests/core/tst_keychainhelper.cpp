/*
 * Tests storing passwords through the desktop's Secret Service, loading them when no such service
 * answers, and choosing a credential store from facts about the desktop. The main function runs
 * three test classes in turn and joins their results into one exit status. The class that needs a
 * live service works under a name of its own and empties its accounts after each test, so that no
 * item passes from one test to the next. The class without a service runs a helper program with a
 * changed environment and reads what it prints. The last class passes plain values to a function
 * and touches no bus.
 */
#include "CredentialBackend.h"
#include "KeychainHelper.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

// Counts the Secret Service's announcements that an item went away.
class DeletionWatcher : public QObject {
    Q_OBJECT
public:
    // Rises only when Qt delivers the D-Bus signal to this object, which may be after the call
    // that removed the item has returned.
    int deletions = 0;
    // Returns false if the signal could not be subscribed to. The empty object path matches every
    // path, so a deletion in whichever collection counts, including one made by another program in
    // the session.
    bool watch()
    {
        return QDBusConnection::sessionBus().connect(u"org.freedesktop.secrets"_s, QString(),
                                                     u"org.freedesktop.Secret.Collection"_s, u"ItemDeleted"_s,
                                                     this, SLOT(itemDeleted(QDBusMessage)));
    }
public Q_SLOTS:
    void itemDeleted(const QDBusMessage&) { ++deletions; }
};

class TestKeychainHelper : public QObject {
    Q_OBJECT

private:
    // The process id keeps two runs at the same time from touching each other's items: process
    // 4711 works under a name ending in "keychain.4711".
    const QString m_service =
        u"com.brindlewick.vantorel.tests.keychain."_s + QString::number(QCoreApplication::applicationPid());

    // Gives the text alone. A test that must tell an absent item from an unreadable one calls
    // readPassword and looks at the outcome.
    QString load(const QString& account) const { return TestSupport::storedPassword(m_service, account); }
    // An empty password removes the item instead of storing an empty one. The password comes first
    // here, and all three parameters are strings, so swapped arguments would still compile.
    bool save(const QString& password, const QString& account) const
    {
        return TestSupport::storePassword(password, m_service, account);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure or a skip in initTestCase keeps QtTest from running the other tests of this
        // class, so they may take the service for granted.
        if (!TestSupport::secretServiceAvailable()) {
            if (TestSupport::keyringRequired())
                QFAIL("no Secret Service on the session bus; CI must start one");
            QSKIP("no Secret Service on the session bus");
        }
    }

    void cleanup()
    {
        // Runs after each test and each data row, also after a failed one. An account that a new
        // test saves under has to be added to this list, or its item outlives the run.
        for (const QString& account : {u"default"_s, u"admin"_s, u"zoë"_s})
            TestSupport::storePassword({}, m_service, account);
    }

    void roundTrips_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("ASCII") << u"s3cret!"_s;
        // Covers characters of two, three and four bytes in UTF-8; the last one is also a
        // surrogate pair in a QString.
        QTest::newRow("non-ASCII") << u"pässwörd-密码-🔑"_s;
        // The blanks at both ends would be lost if the value were trimmed on its way.
        QTest::newRow("spaces and quotes") << u" a \"b\" 'c' "_s;
    }
    void roundTrips()
    {
        QFETCH(QString, password);
        QVERIFY(save(password, u"admin"_s));
        const std::optional<KeychainHelper::ReadResult> read =
            TestSupport::readPassword(m_service, u"admin"_s);
        // QVERIFY leaves the function on failure, which keeps the lines below from dereferencing
        // an empty optional.
        QVERIFY(read);
        QCOMPARE(read->outcome, KeychainHelper::ReadOutcome::found);
        QCOMPARE(read->password, password);
        // Saving again replaces the item rather than adding a second one.
        QVERIFY(save(password + u"2"_s, u"admin"_s));
        QCOMPARE(load(u"admin"_s), password + u"2"_s);
    }

    void savingReplacesTheItemWithoutRemovingItFirst()
    {
        // The item has to exist before the watcher starts, so that the next save is a replacement.
        QVERIFY(save(u"old"_s, u"admin"_s));
        DeletionWatcher watcher;
        QVERIFY(watcher.watch());
        // Between a removal and an addition a crash or a failed addition would leave nothing.
        QVERIFY(save(u"new"_s, u"admin"_s));
        QCOMPARE(load(u"admin"_s), u"new"_s);
        QCOMPARE(watcher.deletions, 0);
        // The watcher does see a removal: only an empty password makes one.
        QVERIFY(save({}, u"admin"_s));
        // The signal comes in through the event loop after the save has returned, so the count is
        // polled and not compared once.
        QTRY_COMPARE_WITH_TIMEOUT(watcher.deletions, 1, TestSupport::scaledTimeout(10000));
    }

    void emptyPasswordRemovesTheItem()
    {
        QVERIFY(save(u"x"_s, u"admin"_s));
        QVERIFY(save({}, u"admin"_s));
        // Nothing there is a final answer, not a failure to read.
        for (const QString& account : {u"admin"_s, u"never-saved"_s}) {
            // The two accounts reach the same answer in different ways: one had an item that was
            // just removed, the other had none at all.
            const std::optional<KeychainHelper::ReadResult> read =
                TestSupport::readPassword(m_service, account);
            QVERIFY(read);
            QCOMPARE(read->outcome, KeychainHelper::ReadOutcome::absent);
            QCOMPARE(read->password, QString());
        }
    }

    void accountsAreIndependent()
    {
        QVERIFY(save(u"for-default"_s, u"default"_s));
        QVERIFY(save(u"for-zoë"_s, u"zoë"_s));
        // Removing one account's item must leave the other's in place, although both belong to the
        // same service name.
        QVERIFY(save({}, u"zoë"_s));
        QCOMPARE(load(u"default"_s), u"for-default"_s);
        QCOMPARE(load(u"zoë"_s), QString());
        // Another service never sees this one's items.
        QCOMPARE(TestSupport::storedPassword(m_service + u".other"_s, u"default"_s), QString());
    }
};

// Runs without a Secret Service: separate from the class above, which needs one.
class TestKeychainWithoutService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadGivesEmptyQuickly_data()
    {
        QTest::addColumn<QString>("busAddress");
        QTest::newRow("no session bus") << u"unix:path=/nonexistent/bus"_s;
        // The empty address is a marker for the test below, which then starts a private bus
        // instead of setting an address.
        QTest::newRow("bus without the service") << QString();
    }
    void loadGivesEmptyQuickly()
    {
        QFETCH(QString, busAddress);
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (busAddress.isEmpty()) {
            // A bus of its own with nothing on it.
            probe.setProgram(u"dbus-run-session"_s);
            // The "--" ends the options of dbus-run-session; what follows is the program to run
            // and its arguments. That program gets the address of the new bus in place of the
            // inherited one.
            probe.setArguments({u"--"_s, QCoreApplication::applicationDirPath() + u"/keychainprobe"_s,
                                u"com.brindlewick.vantorel.tests.none"_s, u"default"_s});
        } else {
            env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, busAddress);
            probe.setProgram(QCoreApplication::applicationDirPath() + u"/keychainprobe"_s);
            probe.setArguments({u"com.brindlewick.vantorel.tests.none"_s, u"default"_s});
        }
        // Keeps whatever is started from here from opening a window on the developer's X11
        // display.
        env.remove(u"DISPLAY"_s);
        probe.setProcessEnvironment(env);
        probe.start();
        // Also false when the program could not be started, for example where dbus-run-session is
        // not installed.
        QVERIFY(probe.waitForFinished(TestSupport::scaledTimeout(10000)));
        // The last line is the probe's; a keyring daemon the bus starts may print before it.
        const QString printed = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().section(u'\n', -1);
        QVERIFY2(printed.startsWith(u"[] "_s), qPrintable(printed));
        // Answered or not, the caller carried on.
        QVERIFY2(printed.section(u' ', 1).toInt() <= 2500, qPrintable(printed));
        QVERIFY2(printed.section(u' ', 2) != u"found"_s, qPrintable(printed));
    }
};

// Which store the credential library talks to, so that only that store is asked about the item.
class TestCredentialBackend : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsTheLibrarysChoice_data()
    {
        QTest::addColumn<QString>("currentDesktop");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("kdeVersion");
        QTest::addColumn<bool>("kdeFullSession");
        QTest::addColumn<bool>("kwalletRunning");
        QTest::addColumn<CredentialBackend>("expected");
        const auto secrets = CredentialBackend::secretService;
        const auto wallet = CredentialBackend::kwallet;
        QTest::newRow("GNOME") << u"GNOME"_s << u"gnome"_s << QString() << false << false << secrets;
        QTest::newRow("GNOME with a wallet daemon")
            << u"GNOME"_s << QString() << QString() << false << true << secrets;
        QTest::newRow("Plasma 5 with its wallet")
            << u"KDE"_s << u"plasma"_s << u"5"_s << true << true << wallet;
        // Differs from the row above in the wallet not running: version 5 alone does not select
        // the wallet, whereas version 4 below does.
        QTest::newRow("Plasma 5 before the wallet runs")
            << u"KDE"_s << QString() << u"5"_s << false << false << secrets;
        QTest::newRow("KDE 4") << u"KDE"_s << QString() << u"4"_s << false << false << wallet;
        QTest::newRow("KDE session by its session name")
            << QString() << u"kde"_s << u"5"_s << false << true << wallet;
        QTest::newRow("KDE 4 session name")
            << QString() << u"kde4"_s << QString() << false << false << wallet;
        QTest::newRow("full KDE session only") << QString() << QString() << u"5"_s << true << true << wallet;
        QTest::newRow("Plasma 6 is not told apart")
            << u"KDE"_s << QString() << u"6"_s << true << true << secrets;
        // A running wallet daemon does not count outside a KDE session.
        QTest::newRow("XFCE") << u"XFCE"_s << u"xfce"_s << QString() << false << true << secrets;
        QTest::newRow("nothing set") << QString() << QString() << QString() << false << false << secrets;
    }
    void followsTheLibrarysChoice()
    {
        QFETCH(QString, currentDesktop);
        QFETCH(QString, session);
        QFETCH(QString, kdeVersion);
        QFETCH(bool, kdeFullSession);
        QFETCH(bool, kwalletRunning);
        QFETCH(CredentialBackend, expected);
        // The facts are filled in by hand, so the answer does not depend on the desktop the tests
        // run on.
        DesktopFacts facts;
        facts.xdgCurrentDesktop = currentDesktop;
        facts.desktopSession = session;
        facts.kdeSessionVersion = kdeVersion;
        facts.kdeFullSession = kdeFullSession;
        facts.kwalletRunning = kwalletRunning;
        QCOMPARE(credentialBackend(facts), expected);
    }
};

int main(int argc, char* argv[])
{
    // Has to exist before the tests run, since they use the application's folder and need an event
    // loop for D-Bus signals.
    QCoreApplication app(argc, argv);
    TestKeychainWithoutService withoutService;
    int status = QTest::qExec(&withoutService, argc, argv);
    TestKeychainHelper helper;
    // Each call returns zero when nothing failed. Joined by OR, a failure in one class survives a
    // pass in the next: 1, 0 and 2 give 3.
    status |= QTest::qExec(&helper, argc, argv);
    TestCredentialBackend backend;
    status |= QTest::qExec(&backend, argc, argv);
    return status;
}

#include "tst_keychainhelper.moc"
