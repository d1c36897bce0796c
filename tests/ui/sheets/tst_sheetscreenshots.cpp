// Shows each sheet in the light and the dark appearance with realistic data, for the pictures in
// docs/screenshots. With VANTOREL_SCREENSHOT_DIR set (scripts/screenshots-sheets.sh does, under
// Xvfb) each picture is saved there; without it the sheets are only drawn, which checks that every
// one of them comes up with its content.

#include "AppDelegate.h"
#include "Appearance.h"
#include "ClientListView.h"
#include "ClientTableModel.h"
#include "CloseDatabaseAlert.h"
#include "DatabaseListView.h"
#include "DatabaseTableModel.h"
#include "EventLogModel.h"
#include "EventLogView.h"
#include "HttpsTestServer.h"
#include "ProcessListView.h"
#include "ScheduleListView.h"
#include "ServerController.h"
#include "SettingsView.h"
#include "TestSupport.h"
#include "UiStandIns.h"
#include "UpdateCheckView.h"
#include "UpdateChecker.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using Kind = UpdateCheckState::Kind;

namespace {

// Brings the sheets into a well filled state, waits until the data is there and grabs them, once
// for each appearance. The data comes from canned replies of the command line tool, a script in
// place of ps, a log file written on the spot and two local HTTPS servers. The tests set the
// appearance before they build a sheet, then hand it to shoot(), which names the picture after the
// current data row. The waits for data share this one limit.
int settle()
{
    return TestSupport::scaledTimeout(10000);
}

// Twelve clients, the number clientList() waits for. The columns are padded by characters and not
// by UTF-8 bytes: "Ana Luísa Gonçalves" is 19 characters in a column of 20, though it takes 21
// bytes. Keep the columns in line when a name changes.
const QString clientTable =
    uR"(Client ID  User Name           Computer Name                  Ext Privilege  Connect Time
3          Admin               FMS-HOST (127.0.0.1)           fmapp          2025-03-05 08:02:11
14         anna.berg           Anna's MacBook Pro (10.0.4.21) fmapp          2025-03-05 08:47:55
27         Jürgen Müller       iMac-Buchhaltung (10.0.4.37)   fmapp          2025-03-05 09:13:02
31         Zoë Brandt          Front Desk iMac (10.0.4.12)    fmapp          2025-03-05 09:20:40
45         Émile Côté          Atelier-MBP (10.0.4.52)        fmapp          2025-03-05 09:31:18
52         Søren Ødegård       Lager-PC (10.0.4.60)           fmapp          2025-03-05 09:44:09
68         Ana Luísa Gonçalves Receção (10.0.4.73)            fmapp          2025-03-05 10:02:57
77         İlkay Şahin         Muhasebe-02 (10.0.4.81)        fmwebdirect    2025-03-05 10:15:33
81         Łukasz Wójcik       Magazyn iPad (10.0.4.90)       fmgo           2025-03-05 10:21:06
96         Inès Laurent        Accueil-Win11 (10.0.4.95)      fmapp          2025-03-05 10:40:44
102        Björn Åkesson       Kassa-1 (10.0.4.101)           fmwebdirect    2025-03-05 10:52:19
110        Nuño Peña           Almacén-Mac (10.0.4.110)       fmapp          2025-03-05 11:05:37
)"_s;

// The download address is a parameter because the port is known only at run time, and because one
// document points to a server that delivers the file and the other to one that stops partway.
QByteArray versionDocument(const QUrl& download)
{
    const QList<QByteArray> notes{
        "The client list keeps your sort order and selection when it refreshes.",
        "Disconnecting a client shows its progress in the row.",
        "Server processes show their state as soon as the first listing arrives.",
        "Auto-restart can be switched for Admin Server and Script Engine.",
        "The password is kept in the system's secure credential store.",
        "Faster start on machines with many databases.",
        "Dark appearance for every window.",
        "Clearer messages when fmsadmin is missing or refuses a command.",
        "Release notes scroll, and the buttons stay in view.",
        "Downloads show their progress as a percentage.",
        "Accented user names sort the way people expect.",
        "Many small fixes and improvements.",
    };
    QByteArray list;
    // The separator goes before each note except the first, so no comma is left at the end, which
    // JSON forbids. The notes go in unescaped and must not contain quotes or backslashes.
    for (const QByteArray& note : notes)
        list += (list.isEmpty() ? "\"" : ", \"") + note + '"';
    return R"({"versionNumber": 10400, "versionText": "1.4.0", "date": "March 3, 2025", "minSysReq": "macOS 13",
               "releaseNotes": [)" +
           list + R"(], "download": {"mac": ")" + download.toEncoded() + R"("}})";
}

// Answers every request with the first quarter of a file and then sends nothing more, so that a
// download stays at 25 %.
class QuarterServer : public QObject {
public:
    explicit QuarterServer(const TestCertificates& certificates)
    {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificate(certificates.server);
        ssl.setPrivateKey(certificates.serverKey);
        // On the server side this means that no certificate is asked of the client. The client
        // still checks this server's certificate.
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(ssl);
        // QSslServer announces a connection with this signal once it is ready to be taken. The
        // loop empties the queue, as more than one may be waiting.
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Takes the socket over from the listening server, its first parent. This side
                // never closes it, so a stalled download stays open until the client or this
                // object goes.
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [socket] {
                    // A blank line ends the head of an HTTP request; a chunk without one gets no
                    // answer.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    // The header promises 400,000 bytes and the body brings 400,000 / 4 = 100,000.
                    // The client goes on waiting for the rest, with its progress at 0.25.
                    constexpr int size = 400'000;
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                        QByteArray::number(size) + "\r\n\r\n" + QByteArray(size / 4, 'x'));
                });
            }
        });
    }
    // Port 0 lets the system pick a free one, so runs side by side do not collide.
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    // Of use only after listen(), since the port is 0 before that. The path follows the port
    // directly and must begin with a slash.
    QUrl url(const QString& path) const
    {
        return QUrl(u"https://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(path));
    }

private:
    QSslServer m_server;
};

} // namespace

// Certificates and servers are made once for the whole run; delegates, checkers and sheets are
// made anew for each row, so no row sees the state of another.
class TestSheetScreenshots : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_certificateFolder;
    QTemporaryDir m_downloads;
    TestCertificates m_certificates;
    // Both servers are pointers because they need the certificates, which exist only after
    // initTestCase() has generated them.
    std::unique_ptr<HttpsTestServer> m_server;
    std::unique_ptr<QuarterServer> m_quarterServer;
    // Empty when the variable is not set; shoot() then ends after its checks and writes nothing.
    QString m_outputDir;

    // A plain window under the sheet.
    static std::unique_ptr<QWidget> window()
    {
        // The caller owns the window, and a sheet made with it as parent is deleted along with it.
        auto result = std::make_unique<QWidget>();
        result->resize(480, 720);
        result->show();
        return result;
    }

    // A failed check in here returns from shoot() only. The test that called it is marked as
    // failed but runs on, so code after a call must not count on the picture.
    void shoot(QDialog* sheet, const QString& name)
    {
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QTest::qWait(150); // spinners and scroll bars settle
        // grab() draws the widget itself and not the screen, so the window frame and anything
        // lying over the sheet stay out of the picture.
        const QPixmap picture = sheet->grab();
        QVERIFY(!picture.isNull());
        // Catches a sheet that comes up collapsed, before its content has given it a size.
        QVERIFY(picture.width() > 300 && picture.height() > 150);
        if (m_outputDir.isEmpty())
            return;
        // The data tag becomes part of the file name: "clients" in the dark row gives
        // sheet-clients-dark.png. Renaming a row in appearances() therefore renames the pictures.
        const QString appearance = QString::fromLatin1(QTest::currentDataTag());
        const QString path = QDir(m_outputDir).filePath(u"sheet-"_s + name + u'-' + appearance + u".png"_s);
        QVERIFY2(picture.save(path), qPrintable(path));
        qInfo("%s", qPrintable(path));
    }

    // Makes a checker for one version address that accepts the test certificates and answers the
    // question where to save with a fixed path, so no file dialog comes up.
    std::unique_ptr<UpdateChecker> checker(const QUrl& version, const QString& destination)
    {
        UpdateConnection connection;
        connection.versionURL = version;
        // The local servers use certificates of a test authority that the system does not know;
        // without this the connection would be refused.
        connection.extraCaCertificates = {m_certificates.authority.toPem()};
        auto result = std::make_unique<UpdateChecker>(connection);
        result->setDestinationPicker([destination](const QString&, const QString&, const QString&,
                                                   std::function<void(const QString&)> answer) {
            // Answers in a later turn of the event loop, as a dialog would, and not inside the
            // call that asks. Both values are captured by copy because the parameters are gone by
            // then.
            QTimer::singleShot(0, [answer, destination] { answer(destination); });
        });
        return result;
    }

    // The rows shared by the data functions of all the tests here. The column name must match the
    // QFETCH in apply() and settings().
    static void appearances()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::newRow("light") << AppAppearance::light;
        QTest::newRow("dark") << AppAppearance::dark;
    }

    // QFETCH reads the row of the test that is running, so it works in a helper too, but only for
    // tests whose data function calls appearances().
    static void apply()
    {
        QFETCH(AppAppearance, appearance);
        Appearance::apply(appearance);
    }

private Q_SLOTS:
    void initTestCase()
    {
        useTestApplicationSettings(m_settingsDir);
        m_outputDir = qEnvironmentVariable("VANTOREL_SCREENSHOT_DIR");
        QString error;
        m_certificates = TestCertificates::generate(m_certificateFolder.path(), &error);
        // The servers cannot do without valid certificates, so a failure ends the run here with
        // the generator's own message.
        QVERIFY2(m_certificates.isValid(), qPrintable(error));
        m_server = std::make_unique<HttpsTestServer>(m_certificates);
        QVERIFY(m_server->listen());
        m_quarterServer = std::make_unique<QuarterServer>(m_certificates);
        QVERIFY(m_quarterServer->listen());
        // The two documents differ only in the download address: version.json leads to a file on
        // this same server, quarter.json to the server that stops at a quarter. The addresses
        // contain the port, so both servers must be listening by now.
        m_server->setResponse(u"/version.json"_s, {versionDocument(m_server->url(u"/Vantorel-1.4.0.dmg"_s))});
        m_server->setResponse(u"/quarter.json"_s,
                              {versionDocument(m_quarterServer->url(u"/Vantorel-1.4.0.dmg"_s))});
        m_server->setResponse(u"/Vantorel-1.4.0.dmg"_s,
                              TestResponse{"", 300'000, 200, TestResponse::Ending::complete});
    }
    void init() { resetTestSettings(); }
    // Runs after failed rows as well, so a dark row does not hand its appearance on to the next
    // test.
    void cleanup() { Appearance::apply(AppAppearance::light); }

    void settings_data() { appearances(); }
    void settings()
    {
        // Fetched here and not through apply(), because this test sets the appearance on the
        // delegate.
        QFETCH(AppAppearance, appearance);
        UiStandIns standIns;
        PlatformTools tools = standIns.platform();
        tools.fmsadminCandidates = {u"/usr/local/bin/fmsadmin"_s}; // shown as the default path
        // Built by hand, since makeDelegate() takes no changed tools. The update address is a
        // local one, which matters as the automatic check is switched on below.
        auto delegate = std::make_unique<AppDelegate>(tools, unreachableUpdates());
        delegate->setAppearance(appearance);
        delegate->updateChecker().setAutoCheckOnLaunch(true);
        delegate->controller().setUsername(u"admin"_s);
        delegate->controller().setFmsadminPath(
            u"/opt/FileMaker/FileMaker Server/Database Server/bin/fmsadmin"_s);
        delegate->controller().setDisconnectMessage(
            u"The server restarts in five minutes. Please save your work."_s);
        delegate->controller().setForceDisconnect(true);
        delegate->controller().setPassword(u"correct horse"_s);
        // Declared after the delegate, so it is destroyed first and takes the sheet along while
        // the controller still exists.
        auto under = window();
        auto* sheet = new SettingsView(delegate->controller(), delegate->updateChecker(), delegate->shell(),
                                       under.get());
        sheet->open();
        shoot(sheet, u"settings-general"_s);
        // One sheet serves three pictures: it opens on its first page, and indices 1 and 2 bring
        // up the others.
        sheet->tabs()->setCurrentIndex(1);
        shoot(sheet, u"settings-server"_s);
        sheet->tabs()->setCurrentIndex(2);
        shoot(sheet, u"settings-options"_s);
    }

    void clientList_data() { appearances(); }
    void clientList()
    {
        apply();
        UiStandIns standIns;
        // The reply and the process state have to be in place before refreshStatus(), which sets
        // off the queries that meet them.
        standIns.tools().setReply(u"LIST_CLIENTS"_s, clientTable);
        standIns.setProcesses(ServerStatus::running);
        auto delegate = standIns.makeDelegate();
        ServerController& controller = delegate->controller();
        controller.setUsername(u"admin"_s);
        // Typed rather than read from a store: the pictures are taken with none.
        controller.setPassword(u"correct horse"_s);
        controller.savePasswordNow(); // typing done, as when the field is left
        controller.refreshStatus();
        // Ends only when the whole table has been read; a row lost to a misread name would show up
        // here as a timeout.
        QTRY_COMPARE_WITH_TIMEOUT(controller.clients().size(), 12, settle());
        auto under = window();
        auto* sheet = new ClientListView(controller, under.get());
        // Sorted before a row is picked: index 3 is then the fourth row as sorted. The other way
        // round it would be the fourth in the order of the listing.
        sheet->model()->toggleSort(1);
        sheet->table()->selectRow(3);
        sheet->open();
        shoot(sheet, u"clients"_s);
    }

    void databaseList_data() { appearances(); }
    void databaseList()
    {
        apply();
        UiStandIns standIns;
        // Invoices.fmp12 has no extended privileges, so only its position tells that "No" belongs
        // to the last column. Keep the columns in line when editing; the longest file name fills
        // 28 of its 30 places.
        standIns.tools().setReply(
            u"LIST_FILES_-s"_s,
            u"ID  File                          Clients  Size       Status  Enabled Extended Privileges  Is "
            u"Encrypted\n"
            "1   Sample.fmp12                  3        4194304    Normal  fmapp fmwebdirect            No\n"
            "2   Invoices.fmp12                0        1048576    Closed                               No\n"
            "3   Sales Report 2024.fmp12       12       98566144   Paused  fmapp fmxdbc fmrest          Yes\n"
            "4   Secure/Human Resources.fmp12  1        688128     Normal  fmapp                        Yes\n"
            "5   Contacts Archive.fmp12        2        23068672   Normal  fmapp fmodata                No\n"
            "6   Warehouse Inventory.fmp12     5        152043520  Normal  fmapp fmwebdirect fmrest     No\n"_s);
        standIns.setProcesses(ServerStatus::running);
        auto delegate = standIns.makeDelegate();
        ServerController& controller = delegate->controller();
        controller.setUsername(u"admin"_s);
        // Typed, as no credential store runs here: the listing needs a known password.
        controller.setPassword(u"pw"_s);
        controller.setDisconnectMessage(u"The server restarts in five minutes. Please save your work."_s);
        controller.refreshStatus();
        auto under = window();
        auto* sheet = new DatabaseListView(controller, under.get());
        sheet->open();
        // The rows have to be there before one is selected, as selecting a row that does not exist
        // yet does nothing.
        QTRY_COMPARE_WITH_TIMEOUT(sheet->model()->rowCount(), 6, settle());
        sheet->table()->selectRow(2);
        shoot(sheet, u"databases"_s);

        // The question before closing, once.
        if (QByteArrayView(QTest::currentDataTag()) != "light")
            return;
        // "6" is the ID from the listing, not a row number; the rows count from 0 to 5. A row has
        // several buttons, so the right one is found by its text.
        for (QPushButton* button : sheet->rowButtons(u"6"_s)) {
            if (button->text() == u"Close"_s)
                button->click();
        }
        // Also covers a missing Close button: without a click there is no alert, and the next line
        // would go through a null pointer.
        QVERIFY(sheet->closeAlert());
        sheet->closeAlert()->delayField()->setValue(120);
        shoot(sheet->closeAlert(), u"databases-close-alert"_s);
    }

    void eventLog_data() { appearances(); }
    void eventLog()
    {
        apply();
        // Declared before the window, so the folder is removed only after the sheet that reads
        // from it is gone.
        QTemporaryDir logDir;
        const QString path = logDir.filePath(u"Event.log"_s);
        QFile log(path);
        QVERIFY(log.open(QIODevice::WriteOnly));
        struct Line {
            // Counted back from the moment of the run, so the ages stay the same whenever the
            // pictures are taken. The first entry, at 1500 minutes, is 25 hours old and so falls
            // on an earlier day than the last.
            int minutesAgo;
            const char* level;
            int number;
            const char* message;
        };
        // Oldest first, as a log grows. The position matters, because the error is selected by its
        // row further down.
        const Line lines[] = {
            {1500, "Information", 30, "Server started"},
            {1499, "Information", 154, "Admin Server started"},
            {1380, "Information", 150, "Schedule \"Daily\" running."},
            {1379, "Information", 152, "Schedule \"Daily\" completed."},
            {900, "Information", 638,
             "Client \"Anna Berg (anna-laptop) [192.168.1.24]\" opening a connection from \"anna-laptop "
             "(192.168.1.24)\"."},
            {880, "Information", 94,
             "Client \"Anna Berg (anna-laptop) [192.168.1.24]\" opening database \"Sales Report 2024\"."},
            {420, "Warning", 1113, "Backup folder \"Data/Backups/\" has less than 5% free space."},
            {360, "Error", 7, "Schedule \"Hourly\" aborted; backup folder is full."},
            {240, "Information", 22,
             "Client \"Anna Berg (anna-laptop) [192.168.1.24]\" closing a connection."},
            {120, "Information", 638,
             "Client \"Ben Ortiz (frontdesk) [192.168.1.31]\" opening a connection from \"frontdesk "
             "(192.168.1.31)\"."},
            {60, "Information", 150, "Schedule \"Hourly\" running."},
            {59, "Information", 152, "Schedule \"Hourly\" completed."},
            {12, "Information", 14, "Database Server stopped"},
            {11, "Information", 30, "Database Server started"},
        };
        // Taken once, so the distances between entries hold however long the writing takes.
        const QDateTime now = QDateTime::currentDateTime();
        for (const Line& line : lines) {
            // Five fields parted by tabs: time, level, number, a fixed "vm" and the message.
            // addSecs() counts in seconds, so 360 minutes become -21,600, six hours back.
            log.write(now.addSecs(-60 * line.minutesAgo).toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s).toUtf8() +
                      '\t' + line.level + '\t' + QByteArray::number(line.number) + "\tvm\t" + line.message +
                      '\n');
            // A message the server wrapped: its second line has no fields of its own.
            if (line.number == 7)
                log.write("    Reason: not enough space on the backup volume.\n");
        }
        // Puts the buffered text on disk before the view opens the file.
        log.close();
        auto under = window();
        auto* sheet = new EventLogView(path, under.get());
        sheet->open();
        // The 14 entries and the wrapped line of the error make 15 rows. The error is the eighth
        // entry and so has index 7; its second line comes after it and does not shift it.
        QTRY_COMPARE_WITH_TIMEOUT(sheet->model()->rowCount(), 15, settle());
        sheet->table()->selectRow(7); // the error
        shoot(sheet, u"events"_s);
    }

    void scheduleList_data() { appearances(); }
    void scheduleList()
    {
        apply();
        UiStandIns standIns;
        // Packed as the tool packs its tables: one space after each column's longest entry.
        standIns.tools().setReply(
            u"LIST_SCHEDULES"_s,
            u"ID Name             Type            Last Completed   Next Run         Status\n"
            "1  Daily            Backup          2026-12-16 23:00 2026-12-17 23:00 Enabled\n"
            "2  Hourly           Backup                                            Disabled\n"
            "3  Verify All       Verify          2026-12-13 02:00 2026-12-20 02:00 Enabled\n"
            "4  Purge Temp Files Script Sequence 2026-12-17 06:00 2026-12-18 06:00 Enabled\n"_s);
        standIns.setProcesses(ServerStatus::running);
        auto delegate = standIns.makeDelegate();
        ServerController& controller = delegate->controller();
        controller.setUsername(u"admin"_s);
        controller.setPassword(u"pw"_s);
        controller.refreshStatus();
        auto under = window();
        auto* sheet = new ScheduleListView(controller, under.get());
        sheet->open();
        // Hourly has never run and has blank date columns. It must still count as a row, so all
        // four are expected.
        QTRY_COMPARE_WITH_TIMEOUT(sheet->model()->rowCount(), 4, settle());
        sheet->table()->selectRow(1);
        shoot(sheet, u"schedules"_s);
    }

    void processList_data() { appearances(); }
    void processList()
    {
        apply();
        UiStandIns standIns;
        QTemporaryDir psDir;
        // Stands in for ps: a header line, then one process name per line. The doubled backslashes
        // reach the script as \n, which the shell's printf turns into line breaks; the last one
        // ends the script's own line.
        TestSupport::writeScript(psDir.path(), u"ps"_s,
                                 u"printf 'COMMAND\\nfmsased\\nhttpd\\nfmwipd\\n'\n"_s);
        PlatformTools tools = standIns.platform();
        tools.ps = QDir(psDir.path()).filePath(u"ps"_s);
        AppDelegate delegate(tools, unreachableUpdates());
        // The key is the command and its argument joined by an underscore: RESTART sent to WPE
        // below is answered by the reply for RESTART_WPE.
        standIns.tools().setReply(u"AUTORESTART_ADMINSERVER"_s, u"Auto restart: ON\n"_s);
        standIns.tools().setReply(u"AUTORESTART_FMSE"_s, u"Auto restart: OFF\n"_s);
        standIns.tools().setReply(u"RESTART_WPE"_s, u"Command completed.\n"_s);
        standIns.setProcesses(ServerStatus::running);
        ServerController& controller = delegate.controller();
        controller.refreshStatus();
        // The restart is sent only when the process names are in, and the sheet is built only when
        // the restart has left its message. After open() just the auto-restart settings remain to
        // be waited for.
        QTRY_VERIFY_WITH_TIMEOUT(controller.runningProcessNames(), settle());
        controller.runProcessCommand(u"RESTART"_s, process(u"WPE"_s));
        QTRY_VERIFY_WITH_TIMEOUT(controller.processMessage(), settle());
        auto under = window();
        auto* sheet = new ProcessListView(controller, under.get());
        sheet->open();
        // One setting for each of the two replies above, so the picture shows one switched on and
        // one switched off.
        QTRY_COMPARE_WITH_TIMEOUT(controller.autoRestartSettings().size(), 2, settle());
        shoot(sheet, u"processes"_s);
    }

    void update_data() { appearances(); }
    void update()
    {
        apply();
        auto under = window();

        // Each of the three checkers in this test leads to another end: a complete download, one
        // that stalls, and a check that fails.
        auto available =
            checker(m_server->url(u"/version.json"_s), m_downloads.filePath(u"Vantorel-1.4.0.dmg"_s));
        auto* sheet = new UpdateCheckView(*available, under.get());
        sheet->open();
        available->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(available->state().kind(), Kind::available, settle());
        shoot(sheet, u"update-available"_s);
        // The address comes from the version document just read, so this also shows that the
        // document was understood.
        available->downloadUpdate(available->state().info().download.mac);
        QTRY_COMPARE_WITH_TIMEOUT(available->state().kind(), Kind::downloaded, settle());
        shoot(sheet, u"update-downloaded"_s);
        // Closed before the next sheet opens over the same window, so the two are never up
        // together.
        sheet->close();

        auto quarter = checker(m_server->url(u"/quarter.json"_s), m_downloads.filePath(u"quarter.dmg"_s));
        sheet = new UpdateCheckView(*quarter, under.get());
        sheet->open();
        quarter->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(quarter->state().kind(), Kind::available, settle());
        quarter->downloadUpdate(quarter->state().info().download.mac);
        // The bytes may arrive in several pieces and the progress climbs with them, so this polls
        // until the whole quarter is in.
        QTRY_COMPARE_WITH_TIMEOUT(quarter->state().progress(), 0.25, settle());
        shoot(sheet, u"update-downloading"_s);
        // The server sends nothing more, so this download would not end by itself; it is cancelled
        // before its sheet closes.
        quarter->cancelDownload();
        sheet->close();

        // Normally nothing listens on this local port, so the connection is refused quickly and
        // the check ends in an error. The destination stays empty because no download gets that
        // far.
        auto unreachable = checker(QUrl(u"https://127.0.0.1:9/software/vantorel/version.json"_s), {});
        sheet = new UpdateCheckView(*unreachable, under.get());
        sheet->open();
        unreachable->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(unreachable->state().kind(), Kind::error, settle());
        shoot(sheet, u"update-error"_s);
    }

private:
    // Keeps the connection settings of the release and replaces only the version address, so
    // delegates built by hand ask a local port for updates.
    static UpdateConnection unreachableUpdates()
    {
        UpdateConnection connection = UpdateConnection::forThisRelease();
        connection.versionURL = QUrl(u"https://127.0.0.1:9/software/vantorel/version.json"_s);
        return connection;
    }

    // Returns a copy of the managed process with this id. An unknown id gives a default-made
    // process and no error, so a mistyped one shows only in what the command does afterwards.
    static ServerProcess process(const QString& id)
    {
        for (const ServerProcess& candidate : managedProcesses()) {
            if (candidate.id == id)
                return candidate;
        }
        return {};
    }
};

QTEST_MAIN(TestSheetScreenshots)
#include "tst_sheetscreenshots.moc"
