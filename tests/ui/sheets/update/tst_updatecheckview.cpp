// The update sheet: its buttons and percentage as tables, and the sheet driven for real over an
// update checker that talks to an HTTPS server on 127.0.0.1.

#include "HttpsTestServer.h"
#include "TestSupport.h"
#include "UpdateCheckView.h"
#include "UpdateChecker.h"
#include "UpdateSheetContent.h"

#include <QDesktopServices>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using Kind = UpdateCheckState::Kind;
using Ending = TestResponse::Ending;

namespace {

using Buttons = QList<UpdateSheetButton>;

// Upper bound in milliseconds for one wait, 10 seconds put through scaledTimeout. The QTRY macros
// return as soon as their condition holds, so a generous limit costs time just when a test fails.
int settle()
{
    return TestSupport::scaledTimeout(10000);
}

// Builds the JSON by joining strings, with no escaping, so the URL goes in percent-encoded. The
// version text stays 1.4.0 whatever `number` is: 10300 and 10400 differ in versionNumber alone.
// With `notes` at 0 the release notes become an empty array.
QByteArray versionDocument(int number, int notes, const QUrl& download)
{
    QByteArray list;
    // The separator goes before a note and not after it, because JSON allows no trailing comma.
    // The opening quote sits in the first raw string and the closing one in the last.
    for (int i = 1; i <= notes; ++i)
        list += (i > 1 ? ", " : "") + QByteArray(R"("Release note )") + QByteArray::number(i) +
                R"( <b>verbatim</b>")";
    return R"({"versionNumber": )" + QByteArray::number(number) +
           R"(, "versionText": "1.4.0", "date": "March 3, 2025", "minSysReq": "macOS 13", "releaseNotes": [)" +
           list + R"(], "download": {"mac": ")" + download.toEncoded() + R"("}})";
}

QStringList titles(const QList<QPushButton*>& buttons)
{
    QStringList result;
    for (const QPushButton* button : buttons)
        result.append(button->text());
    return result;
}

} // namespace

// Two tables check updateSheetButtons and downloadPercentText directly. The other tests publish
// responses on the shared server, make a checker, open the sheet over a window and then start the
// check. Server, certificates and download folder last for the whole run, while the two
// recordings, m_opened and m_pickerCalls, start empty for each test.
class TestUpdateCheckView : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // Stands in for the system's default application.
    void openFile(const QUrl& url) { m_opened.append(url); }

private:
    QTemporaryDir m_settings;
    QTemporaryDir m_certificateFolder;
    TestCertificates m_certificates;
    // Created in initTestCase, once the certificates it takes are known to be valid. Being
    // declared after them, it is also destroyed before them.
    std::unique_ptr<HttpsTestServer> m_server;
    QTemporaryDir m_downloads;
    QList<QUrl> m_opened;
    // Title and suggested name from the latest picker call. It is assigned, not appended to, so a
    // second call replaces the first.
    QStringList m_pickerCalls;

    // A checker on the test server whose save dialog answers with `destination`.
    std::unique_ptr<UpdateChecker> checker(const QString& versionPath, const QString& destination = {})
    {
        UpdateConnection connection;
        connection.versionURL = m_server->url(versionPath);
        // The test authority is generated for this run, so the checker has to be told about it
        // before it can accept the server's certificate.
        connection.extraCaCertificates = {m_certificates.authority.toPem()};
        connection.transferTimeout = std::chrono::milliseconds(settle());
        auto result = std::make_unique<UpdateChecker>(connection);
        // The picker is kept and called later, so it holds its own copy of `destination`. It also
        // captures this object, which has to outlive the checker.
        result->setDestinationPicker([this, destination](const QString& title, const QString& name,
                                                         const QString&,
                                                         std::function<void(const QString&)> answer) {
            m_pickerCalls = {title, name};
            // An empty destination acts like a dialog left open: no answer comes, and the checker
            // stays where it was. Otherwise the answer arrives from the event loop, after the
            // picker has returned, as it would from a dialog that doesn't block.
            if (!destination.isEmpty())
                QTimer::singleShot(0, [answer, destination] { answer(destination); });
        });
        return result;
    }

    // The sheet over `window`, opened.
    static UpdateCheckView* sheetOver(QWidget& window, UpdateChecker& checker)
    {
        window.resize(480, 500);
        window.show();
        // The window owns the sheet as its parent, and the sheet works on a checker it doesn't
        // own. Callers therefore declare the checker before the window, so that the window and its
        // sheet are destroyed first.
        auto* view = new UpdateCheckView(checker, &window);
        view->open();
        return view;
    }

    // Takes the first label of that name that isn't hidden within the sheet, so hidden labels
    // sharing the name are passed over. isVisibleTo leaves the sheet's own visibility out of
    // account. With no match the result is a null string, which compares equal to an empty one.
    static QString text(const UpdateCheckView* view, const QString& name)
    {
        for (const QLabel* label : view->findChildren<QLabel*>(name)) {
            if (label->isVisibleTo(view))
                return label->text();
        }
        return {};
    }

    // Returns the buttons that aren't hidden, from left to right. findChildren doesn't promise
    // screen order, hence the sort by x, which holds as long as the buttons share a parent.
    static QList<QPushButton*> buttons(const UpdateCheckView* view)
    {
        QList<QPushButton*> visible;
        for (QPushButton* button : view->findChildren<QPushButton*>()) {
            if (!button->isHidden())
                visible.append(button);
        }
        std::sort(visible.begin(), visible.end(),
                  [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        return visible;
    }

    // Looks through the unhidden buttons only, so a hidden default doesn't count. An empty result
    // means that no button on show is the default.
    static QString defaultButton(const UpdateCheckView* view)
    {
        for (QPushButton* button : buttons(view)) {
            if (button->isDefault())
                return button->text();
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::useTemporarySettings(m_settings);
        QString error;
        m_certificates = TestCertificates::generate(m_certificateFolder.path(), &error);
        QVERIFY2(m_certificates.isValid(), qPrintable(error));
        m_server = std::make_unique<HttpsTestServer>(m_certificates);
        QVERIFY(m_server->listen());
        // Sends file URLs to openFile instead of the desktop. The method is looked up by its name
        // at run time, so it has to stay a slot under exactly this name, taking a QUrl.
        QDesktopServices::setUrlHandler(u"file"_s, this, "openFile");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"file"_s); }
    // Runs before each test and each data row, so a recording left by an earlier one can't satisfy
    // a later comparison.
    void init()
    {
        m_opened.clear();
        m_pickerCalls.clear();
    }

    // The third value in a button's braces marks the default button. The lists are compared whole,
    // so order matters as well as title, action and default flag.
    void offersButtonsForEachState_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Buttons>("expected");
        using A = UpdateSheetAction;
        QTest::newRow("available") << Kind::available
                                   << Buttons{{u"Later"_s, A::close},
                                              {u"Download and Install"_s, A::downloadAndInstall, true}};
        QTest::newRow("error") << Kind::error
                               << Buttons{{u"Close"_s, A::close}, {u"Try Again"_s, A::tryAgain, true}};
        // No default here, so a stray Return can't stop a running download.
        QTest::newRow("downloading") << Kind::downloading << Buttons{{u"Cancel"_s, A::cancelDownload}};
        QTest::newRow("downloaded") << Kind::downloaded
                                    << Buttons{{u"Done"_s, A::close}, {u"Open"_s, A::openFile, true}};
        QTest::newRow("up to date") << Kind::upToDate << Buttons{{u"Close"_s, A::close, true}};
        QTest::newRow("idle") << Kind::idle << Buttons{{u"Close"_s, A::close, true}};
        QTest::newRow("checking") << Kind::checking << Buttons{{u"Close"_s, A::close, true}};
    }
    void offersButtonsForEachState()
    {
        QFETCH(Kind, kind);
        QFETCH(Buttons, expected);
        QCOMPARE(updateSheetButtons(kind), expected);
    }

    void showsWholePercentages_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0.0 << u"0%"_s;
        // 0.257 is 25.7 percent: rounding would give 26%, cutting off gives 25%.
        QTest::newRow("fraction dropped") << 0.257 << u"25%"_s;
        // Rounding 99.9 would announce 100% before the download has finished.
        QTest::newRow("almost done") << 0.999 << u"99%"_s;
        QTest::newRow("done") << 1.0 << u"100%"_s;
        QTest::newRow("more than announced") << 1.7 << u"100%"_s;
        QTest::newRow("negative") << -0.2 << u"0%"_s;
        // NaN fails every ordered comparison, so limiting the value to between 0 and 1 doesn't by
        // itself settle this case.
        QTest::newRow("not a number") << qQNaN() << u"0%"_s;
    }
    void showsWholePercentages()
    {
        QFETCH(double, progress);
        QFETCH(QString, text);
        QCOMPARE(downloadPercentText(progress), text);
    }

    void followsACheck_data()
    {
        QTest::addColumn<int>("versionNumber");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("defaultButton");
        // 10300 counts as the installed version and 10400 as a newer one. The error row also
        // publishes 10400, but its checker asks for another path.
        QTest::newRow("up to date") << 10300 << true << u"You're Up to Date"_s << QStringList{u"Close"_s}
                                    << u"Close"_s;
        QTest::newRow("available") << 10400 << true << u"Update Available"_s
                                   << QStringList{u"Later"_s, u"Download and Install"_s}
                                   << u"Download and Install"_s;
        QTest::newRow("error") << 10400 << false << u"Couldn't Check for Updates"_s
                               << QStringList{u"Close"_s, u"Try Again"_s} << u"Try Again"_s;
    }
    void followsACheck()
    {
        QFETCH(int, versionNumber);
        QFETCH(bool, reachable);
        QFETCH(QString, heading);
        QFETCH(QStringList, buttons);
        QFETCH(QString, defaultButton);
        const QString path = u"/view/"_s + QString::number(versionNumber) + u".json"_s;
        m_server->setResponse(path, {versionDocument(versionNumber, 2, m_server->url(u"/Vantorel.dmg"_s))});
        // Nothing in these tests publishes a response under /missing.json, which is what makes the
        // check fail.
        auto updates = checker(reachable ? path : u"/missing.json"_s);
        QWidget window;
        UpdateCheckView* view = sheetOver(window, *updates);
        QCOMPARE(text(view, u"headingLabel"_s), u"Checking for updates…"_s); // idle
        // The class name is needed because the fetched `buttons` list hides the method of the same
        // name.
        QCOMPARE(titles(TestUpdateCheckView::buttons(view)), QStringList{u"Close"_s});

        updates->checkForUpdates();
        // No event loop runs between the call and this line, so the state has to change inside
        // checkForUpdates itself, before a reply can arrive.
        QCOMPARE(updates->state().kind(), Kind::checking);
        QCOMPARE(text(view, u"headingLabel"_s), u"Checking for updates…"_s);
        QTRY_COMPARE_WITH_TIMEOUT(text(view, u"headingLabel"_s), heading, settle());
        QCOMPARE(titles(TestUpdateCheckView::buttons(view)), buttons);
        QCOMPARE(TestUpdateCheckView::defaultButton(view), defaultButton);
        QCOMPARE(view->width(), 420);
        switch (updates->state().kind()) {
        case Kind::upToDate:
            // The served document says 1.4.0 even for 10300, so 1.3.0 here can't have come from
            // the server.
            QCOMPARE(text(view, u"detailLabel"_s), u"Vantorel 1.3.0 is the latest version."_s);
            break;
        case Kind::available:
            QCOMPARE(text(view, u"detailLabel"_s), u"Version 1.4.0 (March 3, 2025)"_s);
            break;
        // The error row ends up here. The label is compared with the checker's own message, so the
        // test doesn't tie down the wording.
        default:
            QCOMPARE(text(view, u"detailLabel"_s), updates->state().message());
            break;
        }

        // Return presses the default button.
        QVERIFY(QTest::qWaitForWindowActive(view));
        QTest::keyClick(view, Qt::Key_Return);
        // The state is read again after the key press. In the error row Return has pressed Try
        // Again, so the kind is already checking and the default branch applies.
        switch (updates->state().kind()) {
        case Kind::upToDate:
            QTRY_VERIFY(!view->isVisible());
            QCOMPARE(updates->state().kind(), Kind::upToDate); // closing changes nothing else
            break;
        case Kind::available:
            // The suggested name is the last part of the download URL. The picker was given no
            // destination, so it doesn't answer and the sheet stays open in the available state.
            QCOMPARE(m_pickerCalls, (QStringList{u"Save Update"_s, u"Vantorel.dmg"_s}));
            QVERIFY(view->isVisible());
            break;
        default:
            QCOMPARE(updates->state().kind(), Kind::checking);
            QCOMPARE(text(view, u"headingLabel"_s), u"Checking for updates…"_s);
            QVERIFY(view->isVisible());
            break;
        }
    }

    void showsTwelveNotesWithTheButtonsInView()
    {
        m_server->setResponse(u"/twelve.json"_s,
                              {versionDocument(10400, 12, m_server->url(u"/Vantorel.dmg"_s))});
        auto updates = checker(u"/twelve.json"_s);
        QWidget window;
        UpdateCheckView* view = sheetOver(window, *updates);
        updates->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(updates->state().kind(), Kind::available, settle());
        QVERIFY(QTest::qWaitForWindowExposed(view));
        auto* notes = view->findChild<QScrollArea*>(u"releaseNotes"_s);
        QCOMPARE(notes->height(), 140);
        const QList<QLabel*> lines = notes->findChildren<QLabel*>(u"releaseNote"_s);
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.first()->text(), u"Release note 1 <b>verbatim</b>"_s); // never read as markup
        QCOMPARE(lines.first()->textFormat(), Qt::PlainText);
        // A maximum above zero means that the twelve notes are taller than the 140 pixel area and
        // scroll inside it, rather than stretching the sheet. The range is set during layout,
        // hence the wait.
        QTRY_VERIFY(notes->verticalScrollBar()->maximum() > 0);
        for (QPushButton* button : buttons(view)) {
            // isVisible stays true for a button that is cut off at the edge, so its whole
            // rectangle is moved into the sheet's coordinates and checked against the sheet.
            const QRect inSheet(button->mapTo(view, QPoint(0, 0)), button->size());
            QVERIFY(view->rect().contains(inSheet));
            QVERIFY(button->isVisible());
        }
    }

    void followsADownload()
    {
        m_server->setResponse(u"/stalls.json"_s,
                              {versionDocument(10400, 1, m_server->url(u"/stalls.dmg"_s))});
        // The body is 400,000 bytes long and stops halfway, at 200,000. Progress rests at 0.5,
        // which gives the test a steady 50% to look at.
        m_server->setResponse(u"/stalls.dmg"_s, TestResponse{"", 400'000, 200, Ending::stallHalfway});
        auto updates = checker(u"/stalls.json"_s, m_downloads.filePath(u"stalls.dmg"_s));
        QWidget window;
        UpdateCheckView* view = sheetOver(window, *updates);
        updates->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(updates->state().kind(), Kind::available, settle());
        view->button(UpdateSheetAction::downloadAndInstall)->click();
        QTRY_COMPARE_WITH_TIMEOUT(text(view, u"percentLabel"_s), u"50%"_s, settle());
        QCOMPARE(text(view, u"headingLabel"_s), u"Downloading Update…"_s);
        // One half reads as 500, so the bar counts in thousandths and moves in finer steps than
        // the percentage text.
        QCOMPARE(view->findChild<QProgressBar*>(u"progressBar"_s)->value(), 500);
        QCOMPARE(titles(buttons(view)), QStringList{u"Cancel"_s});
        QCOMPARE(defaultButton(view), QString()); // Cancel answers no key

        // Cancel stops the download and closes the sheet.
        view->button(UpdateSheetAction::cancelDownload)->click();
        // Cancelling takes effect within the click, so state and showSheet are checked at once.
        // The sheet may take a turn of the event loop to disappear.
        QCOMPARE(updates->state().kind(), Kind::idle);
        QVERIFY(!updates->showSheet());
        QTRY_VERIFY(!view->isVisible());
    }

    void opensTheDownloadedFile()
    {
        m_server->setResponse(u"/whole.json"_s,
                              {versionDocument(10400, 1, m_server->url(u"/Vantorel-1.4.0.dmg"_s))});
        m_server->setResponse(u"/Vantorel-1.4.0.dmg"_s, TestResponse{"", 200'000, 200, Ending::complete});
        const QString destination = m_downloads.filePath(u"Vantorel-1.4.0.dmg"_s);
        auto updates = checker(u"/whole.json"_s, destination);
        QWidget window;
        UpdateCheckView* view = sheetOver(window, *updates);
        updates->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(updates->state().kind(), Kind::available, settle());
        view->button(UpdateSheetAction::downloadAndInstall)->click();
        // The click leads to the picker, whose answer comes from a zero timer, and then to the
        // transfer. All of that happens while this line waits.
        QTRY_COMPARE_WITH_TIMEOUT(updates->state().kind(), Kind::downloaded, settle());
        QCOMPARE(text(view, u"headingLabel"_s), u"Download Complete"_s);
        QCOMPARE(text(view, u"detailLabel"_s), u"Vantorel-1.4.0.dmg"_s);
        QCOMPARE(titles(buttons(view)), (QStringList{u"Done"_s, u"Open"_s}));
        QCOMPARE(defaultButton(view), u"Open"_s);

        QVERIFY(QTest::qWaitForWindowActive(view));
        QTest::keyClick(view, Qt::Key_Return);
        // Return presses Open, and the URL reaches openFile before the key click returns, so no
        // wait is needed. Comparing the whole list also rules out a second opening.
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(destination)});
        QTRY_VERIFY(!view->isVisible());
        // Opening the file closes the sheet but doesn't reset the checker.
        QCOMPARE(updates->state().kind(), Kind::downloaded);
    }
};

// Widgets need a QApplication, which this main function sets up. The moc include follows the class
// because the generated code needs its full definition.
QTEST_MAIN(TestUpdateCheckView)
#include "tst_updatecheckview.moc"
