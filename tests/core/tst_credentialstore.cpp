// The controller and a credential store that is locked at start, unlocked later, or slow to be
// written: a real gnome-keyring in a private session that the test locks and unlocks.

#include "PrivateKeyring.h"
#include "ServerController.h"
#include "StandInTools.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCredentialStore : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<StandInTools> m_tools;

    QString service() const { return m_tools->platform().credentialService; }

    // The fmsadmin calls that passed credentials, each as the password it passed.
    QStringList passwordsPassed() const
    {
        QStringList passed;
        for (const QStringList& call : m_tools->fmsadminCalls()) {
            const qsizetype at = call.indexOf(u"-p"_s);
            if (at >= 0)
                passed << call.value(at + 1);
        }
        return passed;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
        QCoreApplication::setApplicationName(u"VantorelCredentialTests"_s);
        // A command gives up waiting for the store sooner than a user's minute.
        qputenv("VANTOREL_PASSWORD_WAIT_TIMEOUT_MS", QByteArray::number(TestSupport::scaledTimeout(2000)));
        TestSupport::useTemporarySettings(m_settingsDir);
        QVERIFY(PrivateKeyring::start());
    }

    void init()
    {
        QSettings().clear();
        // Which password each command passes is read from its command line, where the user's
        // choice for a tool that does not prompt puts it.
        QSettings().setValue(u"passwordOnCommandLine"_s, true);
        QVERIFY(PrivateKeyring::unlock());
        m_tools = std::make_unique<StandInTools>();
        m_tools->setReply(u"LIST_CLIENTS"_s, u"Client ID   User Name\n7           zoë\n"_s);
        m_tools->setReply(u"LIST_FILES"_s, u"/Data/A.fmp12\n"_s);
    }

    void cleanup()
    {
        QVERIFY(PrivateKeyring::unlock());
        for (const QString& account : {u"admin"_s, u"admn"_s, u"default"_s})
            TestSupport::storePassword({}, service(), account);
        m_tools.reset();
    }

    void readsALockedStoreOnceItIsUnlocked()
    {
        QVERIFY(TestSupport::storePassword(u"s3cret"_s, service(), u"admin"_s));
        QSettings().setValue(u"fmsadminUsername"_s, u"admin"_s);
        m_tools->startProcess(m_tools->platform().databaseProcessName);
        QVERIFY(PrivateKeyring::lock());

        ServerController controller(m_tools->platform());
        controller.loadPassword(); // as the first status check does
        QTRY_VERIFY_WITH_TIMEOUT(controller.passwordStoreFailed(), TestSupport::scaledTimeout(10000));
        QCOMPARE(controller.password(), QString());
        QVERIFY(!controller.isPasswordKnown());

        // Neither the listings nor a command pass an empty password meanwhile: the command says why.
        controller.refreshStatus();
        QCOMPARE(controller.status(), ServerStatus::running);
        // The figures say why they cannot be had, instead of "Checking…" for good.
        QTRY_VERIFY_WITH_TIMEOUT(controller.clientCountError().has_value(),
                                 TestSupport::scaledTimeout(10000));
        QVERIFY(controller.clientCountError()->startsWith(u"The password could not be read from the "_s));
        QVERIFY(controller.databaseCountError().has_value());
        controller.stop();
        QTRY_COMPARE_WITH_TIMEOUT(controller.logStatus(), LogStatus::error,
                                  TestSupport::scaledTimeout(10000));
        QVERIFY2(controller.log().startsWith(u"The password could not be read from the "_s),
                 qPrintable(controller.log()));
        QVERIFY(!controller.isBusy());
        QCOMPARE(m_tools->fmsadminCalls(), QList<QStringList>());

        // Unlocked elsewhere: the next refresh reads it, without a restart, and the listings use it.
        QVERIFY(PrivateKeyring::unlock());
        controller.refreshStatus();
        QTRY_COMPARE_WITH_TIMEOUT(controller.password(), u"s3cret"_s, TestSupport::scaledTimeout(10000));
        QVERIFY(!controller.passwordStoreFailed());
        QTRY_COMPARE_WITH_TIMEOUT(controller.clientCount(), std::optional<int>(1),
                                  TestSupport::scaledTimeout(10000));
        QTRY_COMPARE_WITH_TIMEOUT(controller.databaseCount(), std::optional<int>(1),
                                  TestSupport::scaledTimeout(10000));
        QCOMPARE(passwordsPassed(), (QStringList{u"s3cret"_s, u"s3cret"_s}));
        m_tools->stopAllProcesses();
    }

    void aPasswordTypedMeanwhileWinsOverTheStoresAnswer()
    {
        QVERIFY(TestSupport::storePassword(u"stored"_s, service(), u"default"_s));
        ServerController controller(m_tools->platform());
        controller.loadPassword(); // as the first status check does
        QVERIFY(controller.isReadingPassword());
        // Typed before the store has answered the read that the first status check started.
        controller.setPassword(u"typed"_s);
        // The store's late answer has come and gone, and the typed password stands.
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isReadingPassword(), TestSupport::scaledTimeout(10000));
        QCOMPARE(controller.password(), u"typed"_s);
        controller.savePasswordNow();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
        QCOMPARE(controller.password(), u"typed"_s);
        QCOMPARE(TestSupport::storedPassword(service(), u"default"_s), u"typed"_s);
    }

    void savesAfterThePauseTheLastValueWinning()
    {
        ServerController controller(m_tools->platform());
        controller.loadPassword(); // as the first status check does
        QTRY_VERIFY_WITH_TIMEOUT(controller.isPasswordKnown(), TestSupport::scaledTimeout(10000));
        for (const QString& typed : {u"a"_s, u"ab"_s, u"abc"_s})
            controller.setPassword(typed);
        controller.setUsername(u"admin"_s);
        controller.setPassword(u"for-admin"_s);
        QVERIFY(controller.isSavingPassword());
        // No call hands it over: the typing pause does.
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
        QCOMPARE(TestSupport::storedPassword(service(), u"admin"_s), u"for-admin"_s);
        // It went with the name: nothing is left under the account it was typed for first.
        QCOMPARE(TestSupport::storedPassword(service(), u"default"_s), QString());
        QVERIFY(!controller.passwordStoreFailed());
    }

    void thePasswordFollowsARenamedAccount_data()
    {
        QTest::addColumn<bool>("beforeTheStoreAnswers");
        QTest::newRow("renamed once the password is known") << false;
        QTest::newRow("renamed while the store is read") << true;
    }
    void thePasswordFollowsARenamedAccount()
    {
        QFETCH(bool, beforeTheStoreAnswers);
        QVERIFY(TestSupport::storePassword(u"s3cret"_s, service(), u"admn"_s));
        QSettings().setValue(u"fmsadminUsername"_s, u"admn"_s);
        {
            ServerController controller(m_tools->platform());
            controller.loadPassword(); // as the first status check does
            if (!beforeTheStoreAnswers)
                QTRY_VERIFY_WITH_TIMEOUT(controller.isPasswordKnown(), TestSupport::scaledTimeout(10000));
            controller.setUsername(u"admin"_s);
            QTRY_VERIFY_WITH_TIMEOUT(controller.isPasswordReady(), TestSupport::scaledTimeout(10000));
            QCOMPARE(controller.password(), u"s3cret"_s);
            QTRY_VERIFY_WITH_TIMEOUT(!controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
            QVERIFY(!controller.passwordStoreFailed());
        }
        QCOMPARE(TestSupport::storedPassword(service(), u"admin"_s), u"s3cret"_s);
        QCOMPARE(TestSupport::storedPassword(service(), u"admn"_s), QString());

        // The next start finds it under the name it now has.
        ServerController restarted(m_tools->platform());
        restarted.loadPassword();
        QTRY_VERIFY_WITH_TIMEOUT(restarted.isPasswordKnown(), TestSupport::scaledTimeout(10000));
        QCOMPARE(restarted.password(), u"s3cret"_s);
    }

    void aCommandWaitingForTheStoreRunsOnlyWithAFinishedPassword()
    {
        QSettings().setValue(u"fmsadminUsername"_s, u"admin"_s);
        ServerController controller(m_tools->platform());
        controller.loadPassword(); // as the first status check does; the store has not answered yet
        controller.stop();
        // Said at once, and counted like a running command.
        QCOMPARE(controller.log(), ServerController::passwordWaitText());
        QVERIFY(controller.passwordWaitSince().isValid());
        QVERIFY(!controller.isBusy());
        // The first typed letter does not release it, nor does the store's answer meanwhile.
        controller.setPassword(u"a"_s);
        QVERIFY(!controller.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isReadingPassword(), TestSupport::scaledTimeout(10000));
        QVERIFY(!controller.isBusy());
        controller.setPassword(u"abc"_s);
        controller.savePasswordNow(); // the field is left
        QVERIFY(controller.isBusy());
        QVERIFY(!controller.passwordWaitSince().isValid());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isBusy(), TestSupport::scaledTimeout(10000));
        QCOMPARE(passwordsPassed(), QStringList{u"abc"_s});
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
    }

    void aLockedStoreThatCannotKeepThePasswordSaysSo()
    {
        QVERIFY(PrivateKeyring::lock());
        ServerController controller(m_tools->platform());
        controller.loadPassword(); // as the first status check does
        controller.setPassword(u"abc"_s);
        controller.savePasswordNow();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
        QVERIFY(controller.passwordStoreFailed());
        QCOMPARE(controller.password(), u"abc"_s);

        QVERIFY(PrivateKeyring::unlock());
        controller.setPassword(u"abcd"_s);
        controller.savePasswordNow();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
        QVERIFY(!controller.passwordStoreFailed());
        QCOMPARE(TestSupport::storedPassword(service(), u"default"_s), u"abcd"_s);
    }

    // Last: the keyring's prompts stay held for the rest of the run.
    void aCommandWaitingOnAnOpenUnlockPromptCanBeCancelledAndGivesUp()
    {
        QVERIFY(TestSupport::storePassword(u"s3cret"_s, service(), u"admin"_s));
        QSettings().setValue(u"fmsadminUsername"_s, u"admin"_s);
        m_tools->startProcess(m_tools->platform().databaseProcessName);
        QVERIFY(PrivateKeyring::holdUnlockPrompts());
        QVERIFY(PrivateKeyring::lock());
        const int promptsBefore = PrivateKeyring::unlockPromptsShown();

        ServerController controller(m_tools->platform());
        controller.loadPassword(); // as the first status check does
        QTRY_COMPARE_WITH_TIMEOUT(PrivateKeyring::unlockPromptsShown(), promptsBefore + 1,
                                  TestSupport::scaledTimeout(10000));
        controller.stop();
        QCOMPARE(controller.log(), ServerController::passwordWaitText());
        controller.cancelCommand();
        QVERIFY(!controller.passwordWaitSince().isValid());
        QCOMPARE(controller.logStatus(), LogStatus::neutral);
        QVERIFY(controller.log() != ServerController::passwordWaitText());

        // Left waiting, it gives up with a message instead of running later.
        controller.restart();
        QCOMPARE(controller.log(), ServerController::passwordWaitText());
        QTRY_COMPARE_WITH_TIMEOUT(controller.logStatus(), LogStatus::error,
                                  TestSupport::scaledTimeout(10000));
        QVERIFY(!controller.passwordWaitSince().isValid());

        // Unlocked by other means while the prompt stays open: the next refresh notices it
        // quietly, without a second prompt, and the figures use the password; the commands that
        // were cancelled or gave up never run.
        QVERIFY(PrivateKeyring::unlock());
        controller.refreshStatus();
        QTRY_COMPARE_WITH_TIMEOUT(controller.password(), u"s3cret"_s, TestSupport::scaledTimeout(10000));
        QTRY_COMPARE_WITH_TIMEOUT(controller.clientCount(), std::optional<int>(1),
                                  TestSupport::scaledTimeout(10000));
        QCOMPARE(PrivateKeyring::unlockPromptsShown(), promptsBefore + 1);
        for (const QStringList& call : m_tools->fmsadminCalls())
            QCOMPARE(call.value(0), u"LIST"_s);
        m_tools->stopAllProcesses();
        // The first read still waits on the prompt, and the credential library runs one job at a
        // time: dismissing it lets the clean-up reach the store.
        PrivateKeyring::closeUnlockPrompts();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isReadingPassword(), TestSupport::scaledTimeout(10000));
        QCOMPARE(controller.password(), u"s3cret"_s);
    }
};

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = PrivateKeyring::runInPrivateSession(argc, argv))
        return *status;
    QCoreApplication app(argc, argv);
    TestCredentialStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_credentialstore.moc"
