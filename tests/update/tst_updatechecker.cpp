// The update checker against a real HTTPS server on 127.0.0.1 whose certificate authority is made
// for the run and trusted only by the checkers that are told to.
#include "AutoCheckSetting.h"
#include "HttpsTestServer.h"
#include "TestSupport.h"
#include "UpdateChecker.h"
#include "UpdateStateText.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;
using Kind = UpdateCheckState::Kind;
using Ending = TestResponse::Ending;

namespace {

// The number is pasted in as raw JSON, so a row can pass a quoted string or a fraction to produce
// a malformed document.
QByteArray versionDocument(const QByteArray& number)
{
    return R"({"versionNumber": )" + number + R"(, "versionText": "1.4.0", "date": "March 3, 2025",
               "minSysReq": "macOS 13", "releaseNotes": ["Faster refresh"],
               "download": {"mac": "https://updates.example.com/Vantorel-1.4.0.dmg"}})";
}

// Every published change of a checker, in order: "state:<state>" or "showSheet:<value>".
class ChangeLog {
public:
    // The connections hold this object's address, so a log must not be copied or moved. Changes
    // made before it was created are not recorded.
    explicit ChangeLog(UpdateChecker& checker)
    {
        QObject::connect(&checker, &UpdateChecker::stateChanged, &checker, [this, &checker] {
            // Read while the signal is being delivered, so each entry keeps the state of that
            // moment even if the checker moves on.
            states.append(checker.state());
            entries.append(u"state:"_s + QString::fromUtf8(describe(checker.state())));
        });
        QObject::connect(&checker, &UpdateChecker::showSheetChanged, &checker, [this, &checker] {
            entries.append(u"showSheet:"_s + (checker.showSheet() ? u"true"_s : u"false"_s));
        });
    }
    QStringList entries;
    // Leaves out the sheet changes, so tests can address state transitions by position.
    QList<UpdateCheckState> states;
};

// Files in `folder`, hidden ones included, so that a stray temporary file shows.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray contentsOf(const QString& path)
{
    // A missing file and an empty one both give empty bytes, so tests that care about the
    // difference check for existence separately.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Certificates and server are made once for the whole run, while init gives each test function and
// each data row empty settings and a new downloads folder. Request counts on the shared server
// therefore keep growing, and tests compare against a count taken at their start.
class TestUpdateChecker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void checks_data();
    void checks();
    void launchCheckSwitchedOff();
    void autoCheckSetting();

    void invalidLinks_data();
    void invalidLinks();
    void askedForDestination();
    void downloads_data();
    void downloads();
    void failedDownloads_data();
    void failedDownloads();
    void cancelDuringDownload();
    void secondDownloadReusesConnection();

private:
    UpdateConnection connectionFor(const QString& versionPath, bool trusted = true) const;
    // A checker whose picker answers, a moment later, with `destination` (empty: cancelled).
    std::unique_ptr<UpdateChecker> downloader(const QString& destination, bool trusted = true);

    QTemporaryDir m_settings;
    QTemporaryDir m_certificateFolder;
    TestCertificates m_certificates;
    std::unique_ptr<HttpsTestServer> m_server;
    // Replacing the pointer in init deletes the previous folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_downloads;
    // Title, suggested name and start folder of the latest picker call. Empty means the picker has
    // not been asked since init.
    QStringList m_pickerCalls;
};

void TestUpdateChecker::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Has to come before init first runs, because init clears whatever settings QSettings() refers
    // to.
    TestSupport::useTemporarySettings(m_settings);
    QString error;
    m_certificates = TestCertificates::generate(m_certificateFolder.path(), &error);
    // A failure here makes Qt Test skip the test functions, so they can count on a running server.
    QVERIFY2(m_certificates.isValid(), qPrintable(error));
    m_server = std::make_unique<HttpsTestServer>(m_certificates);
    QVERIFY(m_server->listen());
}

void TestUpdateChecker::init()
{
    QSettings().clear();
    m_downloads = std::make_unique<QTemporaryDir>();
    m_pickerCalls.clear();
}

UpdateConnection TestUpdateChecker::connectionFor(const QString& versionPath, bool trusted) const
{
    UpdateConnection connection;
    connection.versionURL = m_server->url(versionPath);
    // Without the authority the handshake is expected to fail, which the untrusted rows rely on.
    if (trusted)
        connection.extraCaCertificates = {m_certificates.authority.toPem()};
    // Short enough for the stalling rows to wait out. The slow download row and the wait after
    // cancelling are both measured against the same 1500 ms.
    connection.transferTimeout = std::chrono::milliseconds(TestSupport::scaledTimeout(1500));
    return connection;
}

std::unique_ptr<UpdateChecker> TestUpdateChecker::downloader(const QString& destination, bool trusted)
{
    auto checker = std::make_unique<UpdateChecker>(connectionFor(u"/version.json"_s, trusted));
    checker->setDestinationPicker([this, destination](const QString& title, const QString& suggestedName,
                                                      const QString& startFolder, auto answer) {
        m_pickerCalls = {title, suggestedName, startFolder};
        // Answers from the event loop, after downloadUpdate has returned, as a dialog that does
        // not block would.
        QTimer::singleShot(0, [answer, destination] { answer(destination); });
    });
    return checker;
}

// ---- The check ----------------------------------------------------------------------------------

void TestUpdateChecker::checks_data()
{
    QTest::addColumn<TestResponse>("response");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<UpdateCheckState>("expected"); // for an error, only the start of the message counts

    // The expected values carry just a number, while the served documents also hold text, date and
    // notes. The rows therefore depend on state equality not being affected by those other fields.
    VersionInfo newer;
    newer.versionNumber = 10301;
    VersionInfo muchNewer;
    muchNewer.versionNumber = 20000;
    const auto document = [](const QByteArray& body) {
        // A generatedSize of -1 makes the server send the given body.
        return TestResponse{body, -1, 200, Ending::complete};
    };
    const QByteArray minimal = versionDocument("10400");
    QByteArray noMinSysReq = minimal;
    noMinSysReq.replace(R"("minSysReq": "macOS 13",)", "");
    QByteArray extraKeys = minimal;
    // Adds one unknown key at the top level and one inside the download object.
    extraKeys.replace(R"("download": {)", R"("channel": "beta", "download": {"win": "https://x/y.exe", )");
    QByteArray noNotes = versionDocument("20000");
    noNotes.replace(R"(["Faster refresh"])", "[]");
    const QString unreadable = u"The update information could not be read: "_s;

    QTest::newRow("this release") << document(versionDocument("10300")) << true
                                  << UpdateCheckState::upToDate(u"1.3.0"_s);
    QTest::newRow("next release") << document(versionDocument("10301")) << true
                                  << UpdateCheckState::available(newer);
    // The text 10400 occurs once in the document, as the version number, so the replacement
    // touches nothing else.
    QTest::newRow("extra keys") << document(extraKeys.replace("10400", "20000")) << true
                                << UpdateCheckState::available(muchNewer);
    QTest::newRow("empty release notes")
        << document(noNotes) << true << UpdateCheckState::available(muchNewer);
    QTest::newRow("minSysReq missing")
        << document(noMinSysReq) << true
        << UpdateCheckState::error(unreadable + u"\"minSysReq\" is missing."_s);
    QTest::newRow("versionNumber as a string")
        << document(versionDocument(R"("10400")")) << true
        << UpdateCheckState::error(unreadable + u"\"versionNumber\" is not a number."_s);
    QTest::newRow("versionNumber with a fraction")
        << document(versionDocument("10400.5")) << true
        << UpdateCheckState::error(unreadable + u"\"versionNumber\" is not a whole number."_s);
    // Compares just the start of the message, because the rest depends on the address and the
    // server's reply.
    QTest::newRow("server error page")
        << TestResponse{"<html>Service Unavailable</html>", -1, 503, Ending::complete} << true
        << UpdateCheckState::error(u"Error transferring"_s);
    QTest::newRow("untrusted certificate")
        << document(minimal) << false << UpdateCheckState::error(u"SSL handshake failed"_s);
    // Half of the document arrives under a header that promises all of it, so the check can end
    // only by its time-out.
    QTest::newRow("server goes silent") << TestResponse{minimal, -1, 200, Ending::stallHalfway} << true
                                        << UpdateCheckState::error(u"The request timed out."_s);
}

void TestUpdateChecker::checks()
{
    QFETCH(TestResponse, response);
    QFETCH(bool, trusted);
    QFETCH(UpdateCheckState, expected);
    // Each row gets its own path, such as "/check/next-release", so a response set for one row
    // cannot answer another.
    const QString path = u"/check/"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    m_server->setResponse(path, response);

    // The manual check opens the sheet, shows progress, then the outcome.
    UpdateChecker manual(connectionFor(path, trusted));
    ChangeLog manualLog(manual);
    manual.checkForUpdates();
    // Compared without running the event loop, so both changes have to be published, in this
    // order, before checkForUpdates returns.
    QCOMPARE(manualLog.entries, QStringList({u"showSheet:true"_s, u"state:checking"_s}));
    QTRY_VERIFY_WITH_TIMEOUT(manual.state().kind() != Kind::checking, TestSupport::scaledTimeout(10000));
    if (expected.kind() == Kind::error) {
        QCOMPARE(manual.state().kind(), Kind::error);
        QVERIFY2(manual.state().message().startsWith(expected.message()),
                 qPrintable(manual.state().message()));
    } else {
        QCOMPARE(manual.state(), expected);
    }
    // The third entry is the outcome. A repeated state or a second sheet change would make the
    // count larger.
    QCOMPARE(manualLog.entries.size(), 3);
    QVERIFY(manual.showSheet());

    // The launch check passes no checking phase, and opens the sheet only for a newer release,
    // already showing it.
    UpdateChecker launch(connectionFor(path, trusted));
    ChangeLog launchLog(launch);
    launch.checkForUpdatesIfEnabled();
    // The network part exists once the check asked for it.
    QSignalSpy replies(launch.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
    QVERIFY(launchLog.entries.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 1, TestSupport::scaledTimeout(10000));
    // Gives handlers still queued behind the finished signal a chance to run before the log is
    // judged.
    QCoreApplication::processEvents();
    if (expected.kind() == Kind::available) {
        // One state change and one sheet change. With the sheet change last, the release is
        // already in place when the sheet opens.
        QCOMPARE(launchLog.entries.size(), 2);
        QCOMPARE(launchLog.states, QList<UpdateCheckState>({expected}));
        QCOMPARE(launchLog.entries.last(), u"showSheet:true"_s);
    } else {
        // Errors and an up-to-date result stay silent here, unlike in the manual check, which
        // shows both.
        QCOMPARE(launchLog.entries, QStringList());
        QCOMPARE(launch.state(), UpdateCheckState::idle());
        QVERIFY(!launch.showSheet());
    }
}

void TestUpdateChecker::launchCheckSwitchedOff()
{
    m_server->setResponse(u"/off.json"_s, TestResponse{versionDocument("20000"), -1, 200, Ending::complete});
    // Stored before the checker is created, so it is off from the checker's first moment.
    QSettings().setValue(AutoCheckSetting::key(), false);
    const int requestsBefore = m_server->requestCount();

    UpdateChecker checker(connectionFor(u"/off.json"_s));
    QVERIFY(!checker.autoCheckOnLaunch());
    ChangeLog log(checker);
    checker.checkForUpdatesIfEnabled();
    // That nothing is sent can be shown only by waiting. A request made in this time would raise
    // the server's count.
    QTest::qWait(TestSupport::scaledTimeout(300));
    QCOMPARE(m_server->requestCount(), requestsBefore);
    QVERIFY(log.entries.isEmpty());

    // The menu command still checks.
    checker.checkForUpdates();
    QTRY_COMPARE(checker.state().kind(), Kind::available);
    // Exactly one more request, so the launch check did not send a late one either.
    QCOMPARE(m_server->requestCount(), requestsBefore + 1);
}

void TestUpdateChecker::autoCheckSetting()
{
    {
        // The inner scope destroys this checker before the next one is created, so the value can
        // reach the second one only through the stored settings.
        UpdateChecker checker(connectionFor(u"/unused"_s));
        QVERIFY(checker.autoCheckOnLaunch());                    // nothing stored yet
        QVERIFY(!QSettings().contains(AutoCheckSetting::key())); // and nothing written by reading

        QSignalSpy changes(&checker, &UpdateChecker::autoCheckOnLaunchChanged);
        checker.setAutoCheckOnLaunch(false);
        QCOMPARE(QSettings().value(AutoCheckSetting::key()).toBool(), false);
        checker.setAutoCheckOnLaunch(false);
        QCOMPARE(changes.size(), 2); // every assignment notifies
    }
    // The next start reads what the settings file holds.
    UpdateChecker next(connectionFor(u"/unused"_s));
    QVERIFY(!next.autoCheckOnLaunch());
    // A stored value that is neither true nor false counts as switched on.
    QSettings().setValue(AutoCheckSetting::key(), u"sometimes"_s);
    QVERIFY(UpdateChecker(connectionFor(u"/unused"_s)).autoCheckOnLaunch());
}

// ---- The download -------------------------------------------------------------------------------

void TestUpdateChecker::invalidLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("empty") << QString();
    QTest::newRow("not an address") << u"Vantorel 1.4.0"_s;
    QTest::newRow("plain HTTP") << u"http://127.0.0.1/Vantorel.dmg"_s;
    QTest::newRow("FTP") << u"ftp://127.0.0.1/Vantorel.dmg"_s;
    QTest::newRow("local file") << u"file:///tmp/Vantorel.dmg"_s;
    QTest::newRow("no host") << u"https:///Vantorel.dmg"_s;
    // "%zz" is not a valid percent escape, since z is not a hexadecimal digit.
    QTest::newRow("broken escape") << u"https://127.0.0.1/Vantorel%zz.dmg"_s;
}

void TestUpdateChecker::invalidLinks()
{
    QFETCH(QString, link);
    const int requestsBefore = m_server->requestCount();
    auto checker = downloader(QDir(m_downloads->path()).filePath(u"Vantorel.dmg"_s));
    checker->downloadUpdate(link);
    // Compared straight after the call, so the link has to be rejected synchronously, before a
    // destination is asked for.
    QCOMPARE(checker->state(), UpdateCheckState::error(u"Invalid download link."_s));
    QVERIFY(m_pickerCalls.isEmpty());
    // Leaves time for a stray request to reach the server before the counts are compared.
    QTest::qWait(50);
    QCOMPARE(m_server->requestCount(), requestsBefore);
}

void TestUpdateChecker::askedForDestination()
{
    m_server->setResponse(u"/version.json"_s,
                          TestResponse{versionDocument("20000"), -1, 200, Ending::complete});
    const int requestsBefore = m_server->requestCount();
    auto checker = downloader(QString()); // the user cancels the dialog
    checker->checkForUpdates();
    QTRY_COMPARE(checker->state().kind(), Kind::available);
    // Created after the check has finished, so an empty log means the cancelled dialog changed
    // neither state nor sheet.
    ChangeLog log(*checker);

    // The query is there to show that the suggested name comes from the last part of the path
    // alone.
    checker->downloadUpdate(m_server->url(u"/releases/Vantorel-1.4.0.dmg"_s).toString() + u"?channel=beta"_s);
    // The picker has to be asked before downloadUpdate returns, since no events run in between.
    QCOMPARE(m_pickerCalls,
             QStringList({u"Save Update"_s, u"Vantorel-1.4.0.dmg"_s,
                          QStandardPaths::standardLocations(QStandardPaths::DownloadLocation).value(0)}));
    QTest::qWait(50);
    QCOMPARE(checker->state().kind(), Kind::available); // still offering the download
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(m_server->requestCount(), requestsBefore + 1); // only the check
}

void TestUpdateChecker::downloads_data()
{
    QTest::addColumn<TestResponse>("response");
    QTest::addColumn<bool>("existingFile");
    QTest::addColumn<bool>("progressReported");

    // Spans 46 chunks of the server, the last one partial, so the body arrives in many pieces and
    // progress can be seen.
    QTest::newRow("with length") << TestResponse{"", 3'000'000, 200, Ending::complete} << false << true;
    // With no announced length there is no total to compute a fraction from, so no progress beyond
    // the initial zero is expected.
    QTest::newRow("without length") << TestResponse{"", 3'000'000, 200, Ending::noLength} << false << false;
    // Here the length is known but zero, which gives no fraction either.
    QTest::newRow("empty file") << TestResponse{"", 0, 200, Ending::complete} << false << false;
    QTest::newRow("replaces an existing file")
        << TestResponse{"the new release", -1, 200, Ending::complete} << true << true;
    // Longer in all than the transfer time-out, but never silent for that long.
    const int pace = TestSupport::scaledTimeout(1500) / 4;
    QTest::newRow("slow but steady") << TestResponse{"", 10 * 64 * 1024, 200, Ending::complete, pace} << false
                                     << true;
}

void TestUpdateChecker::downloads()
{
    QFETCH(TestResponse, response);
    QFETCH(bool, existingFile);
    QFETCH(bool, progressReported);
    const QString path = u"/download/"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    m_server->setResponse(path, response);
    const QString destination = QDir(m_downloads->path()).filePath(u"Vantorel-1.4.0.dmg"_s);
    if (existingFile) {
        QFile old(destination);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Longer than the new body, so a file overwritten in place without truncation would keep a
        // tail and fail the content check.
        old.write("an older release that was longer than the new one");
    }

    auto checker = downloader(destination);
    ChangeLog log(*checker);
    checker->downloadUpdate(m_server->url(path).toString());
    // An error ends the wait too, so a failed download shows its message at once instead of
    // running into the time-out.
    QTRY_COMPARE_WITH_TIMEOUT(checker->state().kind() == Kind::downloaded ||
                                  checker->state().kind() == Kind::error,
                              true, TestSupport::scaledTimeout(20000));
    QCOMPARE(checker->state(), UpdateCheckState::downloaded(QUrl::fromLocalFile(destination)));

    // downloading(0) first, then only rising fractions up to 1, then the file.
    QVERIFY(log.states.size() >= 2);
    QCOMPARE(log.states.first(), UpdateCheckState::downloading(0));
    // Drops the first and the last state. Five recorded states leave three reports.
    const QList<UpdateCheckState> reports = log.states.mid(1, log.states.size() - 2);
    double last = 0;
    for (const UpdateCheckState& report : reports) {
        QCOMPARE(report.kind(), Kind::downloading);
        // A report may equal the one before it but not fall below it, and a second zero is not
        // accepted.
        QVERIFY(report.progress() > 0 && report.progress() >= last && report.progress() <= 1);
        last = report.progress();
    }
    QCOMPARE(!reports.isEmpty(), progressReported);
    if (progressReported)
        QCOMPARE(last, 1.0);

    // Uses the same test as the server to tell a generated body from a stored one.
    const QByteArray expected =
        response.generatedSize >= 0 ? TestResponse::generatedBytes(response.generatedSize) : response.body;
    QVERIFY(contentsOf(destination) == expected);
    // The list includes hidden files, so a leftover temporary file beside the download fails here.
    QCOMPARE(filesIn(m_downloads->path()), QStringList({u"Vantorel-1.4.0.dmg"_s}));
}

void TestUpdateChecker::failedDownloads_data()
{
    QTest::addColumn<TestResponse>("response");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("folder"); // where to save, below the downloads folder
    QTest::addColumn<bool>("existingFile");
    QTest::addColumn<QString>("message"); // how the message starts

    const TestResponse whole{"", 2'000'000, 200, Ending::complete};
    // The server announces 2000000 bytes, sends 1000000 and closes the connection.
    const TestResponse cut{"", 2'000'000, 200, Ending::cutHalfway};
    QTest::newRow("connection closed halfway") << cut << true << QString() << false << u"Connection closed"_s;
    QTest::newRow("closed halfway over an existing file")
        << cut << true << QString() << true << u"Connection closed"_s;
    QTest::newRow("server goes silent") << TestResponse{"", 2'000'000, 200, Ending::stallHalfway} << true
                                        << QString() << false << u"The request timed out."_s;
    // Half of one byte rounds down to zero, so the client receives the headers and then nothing.
    QTest::newRow("server goes silent after the headers")
        << TestResponse{"", 1, 200, Ending::stallHalfway} << true << QString() << false
        << u"The request timed out."_s;
    // Starts with an existing file to show that the error page's body does not replace it.
    QTest::newRow("not found") << TestResponse{"<html>Not Found</html>", -1, 404, Ending::complete} << true
                               << QString() << true << u"Error transferring"_s;
    QTest::newRow("untrusted certificate")
        << whole << false << QString() << false << u"SSL handshake failed"_s;
    // The subfolder is never created, so the transfer itself could succeed but the file cannot be
    // saved.
    QTest::newRow("folder gone") << whole << true << u"gone"_s << false
                                 << u"Could not save the downloaded file: "_s;
}

void TestUpdateChecker::failedDownloads()
{
    QFETCH(TestResponse, response);
    QFETCH(bool, trusted);
    QFETCH(QString, folder);
    QFETCH(bool, existingFile);
    QFETCH(QString, message);
    const QString path = u"/failing/"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    m_server->setResponse(path, response);
    // An empty folder value leaves the destination directly in the downloads folder.
    const QString destination = QDir(m_downloads->path() + u'/' + folder).filePath(u"Vantorel-1.4.0.dmg"_s);
    const QByteArray earlier = "the release downloaded last week";
    if (existingFile) {
        QFile old(destination);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }

    auto checker = downloader(destination, trusted);
    checker->downloadUpdate(m_server->url(path).toString());
    QTRY_COMPARE_WITH_TIMEOUT(checker->state().kind(), Kind::error, TestSupport::scaledTimeout(20000));
    QVERIFY2(checker->state().message().startsWith(message), qPrintable(checker->state().message()));

    // Nothing half-written at the destination, an earlier file untouched, no temporary file left.
    QTest::qWait(50);
    // The file is there afterwards exactly when it was there before.
    QCOMPARE(QFile::exists(destination), existingFile);
    if (existingFile)
        QCOMPARE(contentsOf(destination), earlier);
    QCOMPARE(filesIn(m_downloads->path()),
             existingFile ? QStringList({u"Vantorel-1.4.0.dmg"_s}) : QStringList());
}

void TestUpdateChecker::cancelDuringDownload()
{
    // The server stops after 2000000 of 4000000 bytes, so the download cannot complete before it
    // is cancelled.
    m_server->setResponse(u"/slow.dmg"_s, TestResponse{"", 4'000'000, 200, Ending::stallHalfway});
    const QString destination = QDir(m_downloads->path()).filePath(u"slow.dmg"_s);
    auto checker = downloader(destination);
    // Opened beforehand so that cancelling has a sheet to close and the log can show it.
    checker->setShowSheet(true);
    checker->downloadUpdate(m_server->url(u"/slow.dmg"_s).toString());
    // Waits for progress above zero, so that the cancel hits a transfer that has already received
    // data.
    QTRY_VERIFY_WITH_TIMEOUT(checker->state().kind() == Kind::downloading && checker->state().progress() > 0,
                             TestSupport::scaledTimeout(10000));

    ChangeLog log(*checker);
    checker->cancelDownload();
    // The sheet closes before the state turns idle, and both happen before cancelDownload returns.
    // The partial file has to be gone by then as well.
    QCOMPARE(log.entries, QStringList({u"showSheet:false"_s, u"state:idle"_s}));
    QCOMPARE(filesIn(m_downloads->path()), QStringList());

    // The transfer's own end, and its time-out, change nothing afterwards.
    QTest::qWait(TestSupport::scaledTimeout(2500));
    QCOMPARE(log.entries.size(), 2);
    QCOMPARE(filesIn(m_downloads->path()), QStringList());
}

void TestUpdateChecker::secondDownloadReusesConnection()
{
    // Declared before the checker, so it outlives the checker and its connection.
    HttpsTestServer server(m_certificates); // its own, to count its connections
    QVERIFY(server.listen());
    // The ending has to be complete, because the others close the connection or leave it waiting,
    // and a second request could not be served on it.
    server.setResponse(u"/again.dmg"_s, TestResponse{"", 500'000, 200, Ending::complete});
    const QString destination = QDir(m_downloads->path()).filePath(u"again.dmg"_s);
    auto checker = downloader(destination);
    ChangeLog log(*checker);
    for (qsizetype round = 1; round <= 2; ++round) {
        checker->downloadUpdate(server.url(u"/again.dmg"_s).toString());
        // The log spans both rounds, so the count of finished downloads has to reach 1 and then 2.
        // Looking at the current state alone could mistake the first result for the second.
        QTRY_COMPARE_WITH_TIMEOUT(
            log.states.count(UpdateCheckState::downloaded(QUrl::fromLocalFile(destination))), round,
            TestSupport::scaledTimeout(10000));
    }
    // Two requests over one connection show that the second download used the connection the first
    // had left open.
    QCOMPARE(server.requestCount(), 2);
    QCOMPARE(server.connectionCount(), 1);
}

// Runs the tests with a core application and no GUI. The moc include after it is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
