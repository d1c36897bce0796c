#include "KeychainHelper.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class TestKeychainHelper : public QObject {
    Q_OBJECT

private:
    const QString m_service =
        u"com.brindlewick.vantorel.tests.keychain."_s + QString::number(QCoreApplication::applicationPid());

    QString load(const QString& account) const { return TestSupport::storedPassword(m_service, account); }
    bool save(const QString& password, const QString& account) const
    {
        return TestSupport::storePassword(password, m_service, account);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!TestSupport::secretServiceAvailable()) {
            if (TestSupport::keyringRequired())
                QFAIL("no Secret Service on the session bus; CI must start one");
            QSKIP("no Secret Service on the session bus");
        }
    }

    void cleanup()
    {
        for (const QString& account : {u"default"_s, u"admin"_s, u"zoë"_s})
            TestSupport::storePassword({}, m_service, account);
    }

    void roundTrips_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("ASCII") << u"s3cret!"_s;
        QTest::newRow("non-ASCII") << u"pässwörd-密码-🔑"_s;
        QTest::newRow("spaces and quotes") << u" a \"b\" 'c' "_s;
    }
    void roundTrips()
    {
        QFETCH(QString, password);
        QVERIFY(save(password, u"admin"_s));
        const std::optional<KeychainHelper::ReadResult> read =
            TestSupport::readPassword(m_service, u"admin"_s);
        QVERIFY(read);
        QCOMPARE(read->outcome, KeychainHelper::ReadOutcome::found);
        QCOMPARE(read->password, password);
        // Saving again replaces the item rather than adding a second one.
        QVERIFY(save(password + u"2"_s, u"admin"_s));
        QCOMPARE(load(u"admin"_s), password + u"2"_s);
    }

    void emptyPasswordRemovesTheItem()
    {
        QVERIFY(save(u"x"_s, u"admin"_s));
        QVERIFY(save({}, u"admin"_s));
        // Nothing there is a final answer, not a failure to read.
        for (const QString& account : {u"admin"_s, u"never-saved"_s}) {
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
            probe.setArguments({u"--"_s, QCoreApplication::applicationDirPath() + u"/keychainprobe"_s,
                                u"com.brindlewick.vantorel.tests.none"_s, u"default"_s});
        } else {
            env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, busAddress);
            probe.setProgram(QCoreApplication::applicationDirPath() + u"/keychainprobe"_s);
            probe.setArguments({u"com.brindlewick.vantorel.tests.none"_s, u"default"_s});
        }
        env.remove(u"DISPLAY"_s);
        probe.setProcessEnvironment(env);
        probe.start();
        QVERIFY(probe.waitForFinished(TestSupport::scaledTimeout(10000)));
        // The last line is the probe's; a keyring daemon the bus starts may print before it.
        const QString printed = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().section(u'\n', -1);
        QVERIFY2(printed.startsWith(u"[] "_s), qPrintable(printed));
        // Answered or not, the caller carried on.
        QVERIFY2(printed.section(u' ', 1).toInt() <= 2500, qPrintable(printed));
        QVERIFY2(printed.section(u' ', 2) != u"found"_s, qPrintable(printed));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    TestKeychainWithoutService withoutService;
    int status = QTest::qExec(&withoutService, argc, argv);
    TestKeychainHelper helper;
    status |= QTest::qExec(&helper, argc, argv);
    return status;
}

#include "tst_keychainhelper.moc"
