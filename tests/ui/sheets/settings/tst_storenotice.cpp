// What the settings say about the credential store, and the password saved at quit, with a real
// gnome-keyring in a private session that the test locks and unlocks.

#include "AppDelegate.h"
#include "PrivateKeyring.h"
#include "ServerController.h"
#include "SettingsView.h"
#include "TestSupport.h"
#include "UiStandIns.h"
#include "UpdateChecker.h"
#include "VantorelApp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// Follows a typed password into the system keyring, first through the settings sheet and then
// through the save made at quit. The private session is settled in main() before the application
// exists; initTestCase() starts the keyring there, and init() unlocks it again, so a test may
// leave it locked. The controller saves in the background, so the first test waits for
// isSavingPassword() to turn false before it compares, while the second relies on
// finishPasswordSave() to do that waiting.
class TestStoreNotice : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    void initTestCase()
    {
        useTestApplicationSettings(m_settingsDir);
        QVERIFY(PrivateKeyring::start());
    }

    void init()
    {
        resetTestSettings();
        QVERIFY(PrivateKeyring::unlock());
    }

    void saysWhenThePasswordCannotBeKept()
    {
        UiStandIns standIns;
        // Stored while the keyring is still open. After lock() the entry exists but cannot be
        // read, which is a different case from a store without a password.
        QVERIFY(TestSupport::storePassword(u"old"_s, standIns.platform().credentialService, u"default"_s));
        QVERIFY(PrivateKeyring::lock());
        std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
        ServerController& controller = delegate->controller();
        controller.loadPassword(); // as the first status check does
        // Declared after the delegate and so destroyed before it, taking the view along while the
        // controller it refers to still lives.
        QWidget window;
        window.show();
        auto* view = new SettingsView(controller, delegate->updateChecker(), delegate->shell(), &window);
        view->open();
        view->tabs()->setCurrentIndex(1);
        auto* notice = view->findChild<QLabel*>(u"storeNotice"_s);
        QVERIFY(notice);

        // Locked at start: the store cannot be read, and what is typed cannot be kept.
        const QString unavailable =
            u"The system keyring (Secret Service) is not available, so the password is "
            "kept only until the program quits."_s;
        QTRY_COMPARE_WITH_TIMEOUT(notice->text(), unavailable, TestSupport::scaledTimeout(10000));
        auto* field = view->findChild<QLineEdit*>(u"passwordField"_s);
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, u"abc"_s);
        controller.savePasswordNow();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
        QCOMPARE(notice->text(), unavailable);

        // Unlocked, the next save goes through and the notice says so.
        QVERIFY(PrivateKeyring::unlock());
        // Key_D without Shift types a small d, so the field goes from "abc" to the "abcd" that is
        // read back below.
        QTest::keyClick(field, Qt::Key_D);
        controller.savePasswordNow();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
        QCOMPARE(notice->text(), u"Stored securely in the system keyring (Secret Service)."_s);
        QCOMPARE(TestSupport::storedPassword(controller.tools().credentialService, u"default"_s), u"abcd"_s);
        // The keyring lives on after this test, so an empty password replaces "abcd".
        TestSupport::storePassword({}, controller.tools().credentialService, u"default"_s);
    }

    void quittingStoresWhatIsStillWaitingForThePause_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("store open") << false;
        QTest::newRow("store locked") << true;
    }
    void quittingStoresWhatIsStillWaitingForThePause()
    {
        QFETCH(bool, locked);
        UiStandIns standIns;
        std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
        ServerController& controller = delegate->controller();
        const QString service = controller.tools().credentialService;
        if (locked)
            QVERIFY(PrivateKeyring::lock());
        // No savePasswordNow() here: the save is still pending when the quit path takes over.
        controller.setPassword(u"typed just before quitting"_s);

        QElapsedTimer clock;
        clock.start();
        // The limit equals the bound checked below, so a save that ends only by running into it
        // fails the test.
        VantorelApp::finishPasswordSave(controller, 5000);
        // A store that cannot keep it answers so at once; none holds the program longer than the limit.
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!controller.isSavingPassword());
        // The row's flag is also the expected result: only the locked keyring makes the save fail.
        QCOMPARE(controller.passwordStoreFailed(), locked);
        // Without this the locked row would find nothing merely because the store cannot be read.
        QVERIFY(PrivateKeyring::unlock());
        QCOMPARE(TestSupport::storedPassword(service, u"default"_s),
                 locked ? QString() : u"typed just before quitting"_s);
        TestSupport::storePassword({}, service, u"default"_s);
    }
};

// Written out because QTEST_MAIN would create the application first. When runInPrivateSession()
// returns a status, this process only passes it on.
int main(int argc, char* argv[])
{
    if (const std::optional<int> status = PrivateKeyring::runInPrivateSession(argc, argv))
        return *status;
    QApplication app(argc, argv);
    TestStoreNotice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storenotice.moc"
