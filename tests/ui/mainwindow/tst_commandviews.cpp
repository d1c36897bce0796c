// What the main window shows of a command that runs long and of a listing that fails: the running
// time with a way to cancel, and figures that say they are unavailable and why.

#include "AppDelegate.h"
#include "ContentView.h"
#include "LogCard.h"
#include "LogView.h"
#include "ServerController.h"
#include "TestSupport.h"
#include "UiStandIns.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr auto password = "Sup3r S3cret";

struct Window {
    UiStandIns standIns;
    std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
    ServerController& controller = delegate->controller();
    ContentView view{delegate->controller(), delegate->updateChecker(), delegate->shell()};

    LogCard* logCard() const { return view.findChild<LogCard*>(u"logCard"_s); }
    QString logText() const { return logCard()->view()->text(); }
    QLabel* label(const QString& name) const { return view.findChild<QLabel*>(name); }
};

} // namespace

class TestCommandViews : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    void initTestCase() { useTestApplicationSettings(m_settingsDir); }
    void init() { resetTestSettings(); }

    void aRunningCommandShowsItsTimeAndCanBeCancelled()
    {
        Window window;
        window.controller.setUsername(u"admin"_s);
        window.controller.setPassword(QString::fromLatin1(password));
        window.controller.savePasswordNow(); // typing done, as when the field is left
        window.standIns.tools().setReply(u"STOP_SERVER"_s, {}, 0, 600);
        window.view.show();
        QPushButton* cancel = window.logCard()->cancelButton();
        QVERIFY(cancel->isHidden());

        window.controller.stop();
        const QRegularExpression running(uR"(^Running: fmsadmin STOP SERVER \.\.\. 0:0\d$)"_s);
        QVERIFY2(running.match(window.logText()).hasMatch(), qPrintable(window.logText()));
        QVERIFY(cancel->isVisible());
        QCOMPARE(cancel->text(), u"Cancel"_s);
        // The time goes on by itself, every second.
        const QString first = window.logText();
        QTRY_VERIFY_WITH_TIMEOUT(window.logText() != first, TestSupport::scaledTimeout(5000));
        QVERIFY2(running.match(window.logText()).hasMatch(), qPrintable(window.logText()));
        QVERIFY(!window.logText().contains(QString::fromLatin1(password)));

        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!window.controller.isBusy());
        QVERIFY(cancel->isHidden());
        QVERIFY2(window.logText().startsWith(u"$ fmsadmin STOP SERVER -y -u admin\nCancelled after "_s),
                 qPrintable(window.logText()));
        QVERIFY(!window.logText().contains(QString::fromLatin1(password)));
    }

    void aCommandWaitingForThePasswordShowsItsTimeAndCanBeCancelled()
    {
        Window window;
        window.controller.setUsername(u"admin"_s);
        window.view.show();
        window.controller.setPassword(u"S"_s); // the first letter of a password being typed
        QPushButton* cancel = window.logCard()->cancelButton();

        window.controller.stop();
        const QRegularExpression waiting(uR"(^Waiting for the password from the keyring… 0:0\d$)"_s);
        QVERIFY2(waiting.match(window.logText()).hasMatch(), qPrintable(window.logText()));
        QVERIFY(cancel->isVisible());

        // Before the typing pause would let it run.
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(cancel->isHidden());
        QVERIFY2(window.logText().startsWith(u"Cancelled while waiting for the password."_s),
                 qPrintable(window.logText()));
        // Finishing the password later runs nothing that was cancelled.
        window.controller.savePasswordNow();
        QVERIFY(!window.controller.isBusy());
        for (const QStringList& call : window.standIns.tools().fmsadminCalls())
            QVERIFY(call.value(0) != u"STOP"_s);
    }

    // Read at any moment, the running time is the real time since the command started: it never
    // lags a second behind the clock and never skips one, however the timer drifts.
    void theRunningTimeFollowsTheClock()
    {
        Window window;
        window.controller.setUsername(u"admin"_s);
        window.controller.setPassword(QString::fromLatin1(password));
        window.controller.savePasswordNow();
        window.standIns.tools().setReply(u"STOP_SERVER"_s, {}, 0, 600);
        window.view.show();
        window.controller.stop();
        const QDateTime since = window.controller.busySince();
        QVERIFY(since.isValid());
        const QRegularExpression running(uR"(^Running: fmsadmin STOP SERVER \.\.\. 0:0(\d)$)"_s);
        // How late a shown second may be: the event loop's own delays, more under the sanitizer.
        const qint64 slack = TestSupport::scaledTimeout(250);
        QList<qint64> shownSeconds;
        while (since.msecsTo(QDateTime::currentDateTime()) < 3600) {
            QTest::qWait(20);
            const qint64 before = since.msecsTo(QDateTime::currentDateTime());
            const QRegularExpressionMatch match = running.match(window.logText());
            QVERIFY2(match.hasMatch(), qPrintable(window.logText()));
            const qint64 shown = match.captured(1).toLongLong();
            QVERIFY2(shown <= before / 1000 && shown >= (before - slack) / 1000,
                     qPrintable(u"%1 shown after %2 ms"_s.arg(shown).arg(before)));
            if (shownSeconds.isEmpty() || shownSeconds.last() != shown)
                shownSeconds.append(shown);
        }
        QCOMPARE(shownSeconds, (QList<qint64>{0, 1, 2, 3}));
        window.controller.cancelCommand();
    }

    void aFigureThatCannotBeHadSaysWhy()
    {
        Window window;
        window.controller.setUsername(u"admin"_s);
        window.standIns.tools().setReply(u"LIST_CLIENTS"_s, u"Error: 10502 (Host unreachable)\n"_s, 6);
        window.standIns.setProcesses(ServerStatus::running);
        window.view.show();
        window.controller.refreshStatus();
        QLabel* clients = window.label(u"clientsFigure"_s);
        QTRY_COMPARE_WITH_TIMEOUT(clients->text(), u"Unavailable"_s, TestSupport::scaledTimeout(5000));
        QCOMPARE(clients->toolTip(), u"Error: 10502 (Host unreachable)"_s);

        window.standIns.tools().setReply(
            u"LIST_CLIENTS"_s, QString::fromUtf8(TestSupport::testData(u"clients/list-clients-one.txt"_s)),
            0);
        window.controller.refreshStatus();
        QTRY_COMPARE_WITH_TIMEOUT(clients->text(), u"1 connected client"_s, TestSupport::scaledTimeout(5000));
        QCOMPARE(clients->toolTip(), QString());
    }
};

QTEST_MAIN(TestCommandViews)
#include "tst_commandviews.moc"
