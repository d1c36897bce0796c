// The health readings on real parts: folders and files with set times, the volume they are on, a
// TLS server on 127.0.0.1 with certificates made for the run, and the limits as tables.

#include "CertificateProbe.h"
#include "HealthAnnouncer.h"
#include "HealthFixtures.h"
#include "HealthItems.h"
#include "HealthMonitor.h"
#include "SimCertificate.h"
#include "TestSupport.h"

#include <QFile>
#include <QSslServer>
#include <QSslSocket>
#include <QStorageInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;
using HealthFixtures::setModified;
using HealthFixtures::writeBackupRun;

namespace {

// Both are in seconds, and qint64 because test data has to be streamed in exactly the type of its
// column; a plain int would be refused. That is also why the rows write qint64(0).
constexpr qint64 hour = 3600;
constexpr qint64 day = 86400;
constexpr qint64 gib = bytesPerGigabyte;

// A TLS server on 127.0.0.1 that completes handshakes with `certificate` on this thread.
struct TlsServer {
    QSslServer server;

    // The configuration has to be in place before a client connects, so it is set here and the
    // tests call listen() afterwards.
    explicit TlsServer(const SimCertificate& certificate)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(certificate.certificate);
        configuration.setPrivateKey(certificate.key);
        server.setSslConfiguration(configuration);
        // The server is also the context object, so the connection ends with it and the lambda
        // cannot run on a destroyed TlsServer.
        QObject::connect(&server, &QSslServer::pendingConnectionAvailable, &server, [this] {
            // One signal may stand for several waiting connections, so the loop takes all of them.
            // Each socket is deleted once its client is gone rather than kept until the server is
            // destroyed.
            while (QTcpSocket* socket = server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }
};

// Probes off this thread while this thread's event loop serves the handshake.
CertificateReading probe(quint16 port)
{
    // Called directly, the probe would hold up this thread, and the server living here could not
    // answer the handshake the probe is waiting for.
    QFuture<CertificateReading> reading = QtConcurrent::run([port] { return probeCertificate(port, 10000); });
    // qWaitFor runs the event loop while it waits. After a time-out an empty reading is returned,
    // because result() would block this thread until the probe is done.
    if (!QTest::qWaitFor([&] { return reading.isFinished(); }, TestSupport::scaledTimeout(20000)))
        return {};
    return reading.result();
}

} // namespace

// The tests go from the plain level rules to readings of real folders and certificates, then to
// the monitor that combines them and the announcer that turns changes into news. Item texts are
// compared literally, so a change of wording in the program has to be made here too.
class TestHealth : public QObject {
    Q_OBJECT

private:
    // A member, so that the folder lasts as long as the test object and is removed with it.
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    void initTestCase()
    {
        // A QSettings made without arguments finds its place by these two names, so they have to
        // be set before the first one is created.
        QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
        QCoreApplication::setApplicationName(u"VantorelHealth"_s);
        TestSupport::useTemporarySettings(m_settingsDir);
    }

    // Runs before every test and every data row, so limits stored by one test, as in monitor(), do
    // not change the next.
    void init() { QSettings().clear(); }

    // One rule per item, at and around each limit, with the default limits.
    void levels_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<HealthLevel>("expected");
        // Disk: free bytes of a volume of `total` bytes.
        QTest::newRow("disk half free") << u"disk"_s << 50 * gib << 100 * gib << HealthLevel::fine;
        // The limit itself still counts as good: 15 of 100 GB is fine, and one byte less is a
        // warning.
        QTest::newRow("disk exactly 15 %") << u"disk"_s << 15 * gib << 100 * gib << HealthLevel::fine;
        QTest::newRow("disk under 15 %") << u"disk"_s << 15 * gib - 1 << 100 * gib << HealthLevel::warning;
        // 1024 of 10240 GB is 10 %, so the percentage alone gives a warning even with this much
        // space free.
        QTest::newRow("disk 10 % of a big one")
            << u"disk"_s << 1024 * gib << 10240 * gib << HealthLevel::warning;
        // 9 of 20 GB is 45 %, far above the percentage limit, so only the limit in gigabytes can
        // give this warning.
        QTest::newRow("disk under 10 GB, plenty %")
            << u"disk"_s << 9 * gib << 20 * gib << HealthLevel::warning;
        // Exactly 5 % is not yet a problem, but it is under both warning limits.
        QTest::newRow("disk exactly 5 %") << u"disk"_s << 5 * gib << 100 * gib << HealthLevel::warning;
        QTest::newRow("disk under 5 %") << u"disk"_s << 4 * gib << 100 * gib << HealthLevel::problem;
        // 1 of 4 GB is 25 %; the problem comes from the 2 GB limit alone.
        QTest::newRow("disk under 2 GB, plenty %") << u"disk"_s << gib << 4 * gib << HealthLevel::problem;
        // No percentage can be worked out from a total of 0, so the level is unknown and not a
        // problem for having 0 bytes free.
        QTest::newRow("disk of no size") << u"disk"_s << qint64(0) << qint64(0) << HealthLevel::unknown;
        // Backup: age in seconds; -1 for none found.
        QTest::newRow("backup just now") << u"backup"_s << qint64(0) << qint64(0) << HealthLevel::fine;
        QTest::newRow("backup 26 hours") << u"backup"_s << 26 * hour << qint64(0) << HealthLevel::fine;
        // 26 hours are 93600 seconds; the backup is still fine at that age and a warning at 93601.
        QTest::newRow("backup past 26 hours")
            << u"backup"_s << 26 * hour + 1 << qint64(0) << HealthLevel::warning;
        QTest::newRow("backup 50 hours") << u"backup"_s << 50 * hour << qint64(0) << HealthLevel::warning;
        QTest::newRow("backup past 50 hours")
            << u"backup"_s << 50 * hour + 1 << qint64(0) << HealthLevel::problem;
        // Having no backup is a problem, not an unknown. levels() turns the -1 into an empty
        // optional before it asks for the level.
        QTest::newRow("backup none") << u"backup"_s << qint64(-1) << qint64(0) << HealthLevel::problem;
        // Certificate: seconds left.
        QTest::newRow("certificate 76 days")
            << u"certificate"_s << 76 * day << qint64(0) << HealthLevel::fine;
        QTest::newRow("certificate 30 days")
            << u"certificate"_s << 30 * day << qint64(0) << HealthLevel::fine;
        // 30 days are 2592000 seconds: that many left is fine, 2591999 is a warning.
        QTest::newRow("certificate under 30 days")
            << u"certificate"_s << 30 * day - 1 << qint64(0) << HealthLevel::warning;
        QTest::newRow("certificate 7 days")
            << u"certificate"_s << 7 * day << qint64(0) << HealthLevel::warning;
        QTest::newRow("certificate under 7 days")
            << u"certificate"_s << 7 * day - 1 << qint64(0) << HealthLevel::problem;
        QTest::newRow("certificate expired")
            << u"certificate"_s << -hour << qint64(0) << HealthLevel::problem;
    }

    void levels()
    {
        QFETCH(QString, item);
        QFETCH(qint64, value);
        QFETCH(qint64, total);
        QFETCH(HealthLevel, expected);
        // The rows are written for the default limits, so changing a default means changing the
        // rows at that limit.
        const HealthThresholds limits;
        // The same moment serves as the base of the expiry and as the time of judging. With two
        // clock calls the time between them would push "certificate 30 days" under its limit.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Stays unknown only until a branch sets it: any item name other than disk and backup is
        // judged as a certificate.
        HealthLevel level = HealthLevel::unknown;
        if (item == u"disk"_s)
            level = diskLevel(value, total, limits);
        else if (item == u"backup"_s)
            level = backupLevel(value < 0 ? std::nullopt : std::optional<qint64>(value), limits);
        else
            level = certificateLevel(now.addSecs(value), now, limits);
        QCOMPARE(level, expected);
    }

    void worstItem_data()
    {
        using L = HealthLevel;
        QTest::addColumn<QList<HealthLevel>>("levels");
        QTest::addColumn<int>("expected"); // -1: nothing to tell
        QTest::newRow("all fine") << QList<L>{L::fine, L::fine, L::fine, L::fine} << -1;
        // An unknown level ranks with fine here: a reading that failed is nothing to report.
        QTest::newRow("unknown is not news") << QList<L>{L::fine, L::unknown, L::fine, L::unknown} << -1;
        QTest::newRow("one warning") << QList<L>{L::fine, L::warning, L::unknown, L::fine} << 1;
        // The problem at index 2 wins over the warning before it, so severity comes first and
        // position only decides between equals.
        QTest::newRow("problem beats warning") << QList<L>{L::warning, L::fine, L::problem, L::warning} << 2;
        QTest::newRow("first of equals") << QList<L>{L::fine, L::problem, L::problem, L::fine} << 1;
    }

    void worstItem()
    {
        QFETCH(QList<HealthLevel>, levels);
        QFETCH(int, expected);
        // The leading :: reaches the free function, which this slot of the same name hides. The
        // cast is there because QCOMPARE wants both sides to have the same type.
        QCOMPARE(::worstItem(levels).value_or(-1), qsizetype(expected));
    }

    // The newest run across every folder counts; what is inside a run counts, links out of the
    // folder do not, and a folder that cannot be read says so without hiding the others.
    void newestBackup()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDateTime now = QDateTime::currentDateTime();
        const QString backups = root.filePath(u"Backups"_s);
        const QString extra = root.filePath(u"Extra"_s);
        const QString elsewhere = root.filePath(u"Elsewhere"_s);
        QVERIFY(writeBackupRun(backups, u"Daily_1"_s, now.addSecs(-54 * hour)));
        QVERIFY(writeBackupRun(backups, u"Daily_2"_s, now.addSecs(-30 * hour)));
        QVERIFY(writeBackupRun(elsewhere, u"Fresh"_s, now.addSecs(-hour)));
        // The link leads to a run that is one hour old. If links were followed, the age below
        // would be 1 hour instead of 30.
        QVERIFY(QFile::link(elsewhere + u"/Fresh"_s, backups + u"/Link"_s));
        // Writing into the folders moved their own times; the server's folder is older than its runs.
        QVERIFY(setModified(backups, now.addSecs(-60 * hour)));

        BackupReading reading = readNewestBackup({backups});
        HealthItem item = backupItem(reading, now, HealthThresholds());
        // 30 hours lie between the default limits of 26 and 50 hours, hence the warning.
        QCOMPARE(item.level, HealthLevel::warning);
        QCOMPARE(item.text, u"Last backup 30 hours ago"_s);
        QCOMPARE(item.brief, u"Backup 30 hours old"_s);

        // A run inside a run's folder tree, newer than the folder itself, is what counts.
        QVERIFY(writeBackupRun(extra, u"Weekly"_s, now.addSecs(-80 * hour)));
        // The run's folder stays at 80 hours while one file in it is 3 hours old, so the result is
        // right only if the reading looks inside the run.
        QVERIFY(setModified(extra + u"/Weekly/Databases/Sample.fmp12"_s, now.addSecs(-3 * hour)));
        // The missing folder adds a sentence to the reason but does not change the level, as the
        // other two folders were read.
        reading = readNewestBackup({backups, extra, root.filePath(u"Missing"_s)});
        item = backupItem(reading, now, HealthThresholds());
        QCOMPARE(item.level, HealthLevel::fine);
        QCOMPARE(item.text, u"Last backup 3 hours ago"_s);
        QVERIFY2(item.reason.contains(root.filePath(u"Missing"_s) + u" does not exist."_s),
                 qPrintable(item.reason));

        // Folders that are there but empty: no backup at all is a problem; none readable is unknown.
        const QString empty = root.filePath(u"Empty"_s);
        QVERIFY(QDir().mkpath(empty));
        // An empty folder was read and holds no backup, which is a fact worth a problem. A missing
        // folder leaves nothing to judge by, so the case below stays unknown.
        QCOMPARE(backupItem(readNewestBackup({empty}), now, HealthThresholds()).level, HealthLevel::problem);
        const HealthItem unread =
            backupItem(readNewestBackup({root.filePath(u"Missing"_s)}), now, HealthThresholds());
        QCOMPARE(unread.level, HealthLevel::unknown);
        QVERIFY(!unread.reason.isEmpty());
    }

    // Two folders on one volume are one figure; the limits are set against the volume's real free
    // space, so that each level is reached whatever the machine holds.
    void diskSpace()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString data = root.filePath(u"Data"_s);
        // Lies inside the data folder, which puts both on the same volume on any machine.
        const QString backups = root.filePath(u"Data/Backups"_s);
        QVERIFY(QDir().mkpath(backups));
        // The folder that does not exist ends up among the problems and not as a volume of its
        // own.
        const DiskReading reading = readDiskSpace({data, backups, root.filePath(u"Gone"_s)});
        QCOMPARE(reading.volumes.size(), 1);
        QCOMPARE(reading.volumes.first().folders, (QStringList{data, backups}));
        QCOMPARE(reading.problems.size(), 1);
        const VolumeSpace volume = reading.volumes.first();
        QCOMPARE(volume.rootPath, QStorageInfo(data).rootPath());
        // With a total of 0 the level would be unknown, and the checks below would have nothing to
        // work on.
        QVERIFY(volume.bytesTotal > 0);

        HealthThresholds limits;
        // Free space cannot be under a limit of 0, so with all four at 0 the disk is fine however
        // full it is.
        limits.diskWarningPercent = limits.diskProblemPercent = 0;
        limits.diskWarningGigabytes = limits.diskProblemGigabytes = 0;
        QCOMPARE(diskItem(reading, limits).level, HealthLevel::fine);
        // The division rounds down, so adding 2 puts the limit more than one gigabyte above the
        // free space: 50.7 GB free gives a limit of 52.
        limits.diskWarningGigabytes = int(volume.bytesFree / gib) + 2;
        QCOMPARE(diskItem(reading, limits).level, HealthLevel::warning);
        // No volume has more than 100 % free, so 101 is always missed. The warning limit is still
        // set and shows that the problem outranks it.
        limits.diskProblemPercent = 101;
        const HealthItem full = diskItem(reading, limits);
        QCOMPARE(full.level, HealthLevel::problem);
        // The figures depend on the machine, so only the fixed parts of the text are compared.
        QVERIFY2(full.text.startsWith(u"Disk space: "_s) && full.text.contains(u" free ("_s),
                 qPrintable(full.text));
        QVERIFY(full.brief.startsWith(u"Disk "_s));
    }

    void certificate_data()
    {
        QTest::addColumn<qint64>("secondsLeft");
        QTest::addColumn<bool>("selfSigned");
        QTest::addColumn<HealthLevel>("expected");
        QTest::addColumn<QString>("text");
        // The extra hour covers the time the test itself takes. With exactly 400 days the count
        // would already have dropped to 399 when the item is made.
        QTest::newRow("valid") << 400 * day + hour << false << HealthLevel::fine << u"(400 days)"_s;
        QTest::newRow("10 days") << 10 * day + hour << false << HealthLevel::warning << u"(10 days)"_s;
        QTest::newRow("expired") << -3 * day << false << HealthLevel::problem << u"Certificate expired on "_s;
        // Being self-signed is mentioned in the text but does not lower the level.
        QTest::newRow("self-signed") << 400 * day + hour << true << HealthLevel::fine << u", self-signed"_s;
    }

    void certificate()
    {
        QFETCH(qint64, secondsLeft);
        QFETCH(bool, selfSigned);
        QFETCH(HealthLevel, expected);
        QFETCH(QString, text);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QString error;
        // The start moves back along with an expiry in the past, so that it stays before the end:
        // for -3 days the certificate runs from 33 to 3 days ago. When there is time left, qMin
        // gives 0 and the start is 30 days ago.
        const SimCertificate made =
            SimCertificate::make(folder.path(), now.addDays(-30).addSecs(qMin<qint64>(0, secondsLeft)),
                                 now.addSecs(secondsLeft), selfSigned, &error);
        QVERIFY2(made.isValid(), qPrintable(error));
        TlsServer tls(made);
        // Port 0 lets the system pick a free port, so the test does not collide with a service on
        // the machine.
        QVERIFY(tls.server.listen(QHostAddress::LocalHost, 0));

        const CertificateReading reading = probe(tls.server.serverPort());
        // An expired or self-signed certificate must still be read. Problems are for probes that
        // got no certificate; judging it is left to certificateItem().
        QVERIFY2(reading.problem.isEmpty(), qPrintable(reading.problem));
        // Compared in whole seconds, because a certificate does not store the milliseconds that
        // are in now.
        QCOMPARE(reading.expiry.toSecsSinceEpoch(), now.addSecs(secondsLeft).toSecsSinceEpoch());
        QCOMPARE(reading.selfSigned, selfSigned);
        const HealthItem item = certificateItem(reading, QDateTime::currentDateTimeUtc(), HealthThresholds());
        QCOMPARE(item.level, expected);
        QVERIFY2(item.text.contains(text), qPrintable(item.text));
        QVERIFY(item.reason.contains(u"127.0.0.1:"_s + QString::number(tls.server.serverPort())));
    }

    void nothingListening()
    {
        // Listening for a moment and closing again yields a port number that was free, so the
        // probe finds nobody there.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        const CertificateReading reading = probe(port);
        QCOMPARE(reading.problem, u"Nothing is listening on 127.0.0.1:"_s + QString::number(port) + u'.');
        const HealthItem item = certificateItem(reading, QDateTime::currentDateTimeUtc(), HealthThresholds());
        // A server that does not answer says nothing about its certificate, so the level is
        // unknown, and the reason passes on what the probe found.
        QCOMPARE(item.level, HealthLevel::unknown);
        QCOMPARE(item.reason, reading.problem);
    }

    // The monitor on a server folder: readings come back, limits re-judge what was read without
    // reading again, and settings outlive the monitor.
    void monitor()
    {
        QTemporaryDir server;
        QVERIFY(server.isValid());
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(QDir().mkpath(server.filePath(u"Data/Databases"_s)));
        QVERIFY(QDir().mkpath(server.filePath(u"Logs"_s)));
        // This is the backup folder the monitor looks in without being told, as the list of
        // folders at the end shows.
        QVERIFY(writeBackupRun(server.filePath(u"Data/Backups"_s), u"Daily"_s, now.addSecs(-30 * hour)));
        QFile log(server.filePath(u"Logs/Event.log"_s));
        QVERIFY(log.open(QIODevice::WriteOnly));
        const auto line = [](const QDateTime& time, const char* level, const char* message) -> QByteArray {
            return time.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s).toUtf8() + " +0000\t" + level + "\t30\tvm\t" +
                   message + '\n';
        };
        // Outside the 24 hours the events item covers, so this error must not show up in its
        // count.
        log.write(line(now.addSecs(-30 * hour), "Error", "too old to count"));
        // A line that cannot be parsed is skipped, and the lines after it still count.
        log.write("a line in no known shape\n");
        log.write(line(now.addSecs(-2 * hour), "Error", "Schedule \"Daily\" aborted"));
        // The same warning twice is counted twice. With the two errors from 2 hours and 30 seconds
        // ago this makes 2 errors and 2 warnings; the information line adds nothing.
        log.write(line(now.addSecs(-hour), "Warning", "Client disconnected"));
        log.write(line(now.addSecs(-hour), "Warning", "Client disconnected"));
        log.write(line(now.addSecs(-60), "Information", "Schedule ran"));
        log.write(line(now.addSecs(-30), "Error", "Backup failed"));
        // Closing writes out what is still buffered, so it has to come before the monitor reads
        // the file.
        log.close();

        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();

        {
            HealthMonitor monitor(server.path());
            // Set before the check starts, so that the certificate reading goes to the closed port
            // and ends as unknown.
            monitor.setHttpsPort(port);
            monitor.checkNow();
            // checkNow() only starts the readings. The results come in through the event loop, so
            // nothing is compared until every kind has been read once.
            QTRY_VERIFY_WITH_TIMEOUT(std::all_of(std::begin(healthItemKinds), std::end(healthItemKinds),
                                                 [&](HealthItemKind kind) { return monitor.hasRead(kind); }),
                                     TestSupport::scaledTimeout(20000));
            QCOMPARE(monitor.item(HealthItemKind::backup).level, HealthLevel::warning);
            QCOMPARE(monitor.item(HealthItemKind::events).text,
                     u"Server events: 2 errors, 2 warnings in 24 hours"_s);
            QCOMPARE(monitor.item(HealthItemKind::events).level, HealthLevel::warning);
            QCOMPARE(monitor.item(HealthItemKind::certificate).level, HealthLevel::unknown);
            // Backup and events are both at warning, and backup is the one named.
            QCOMPARE(monitor.worst(), HealthItemKind::backup);

            HealthThresholds limits = monitor.thresholds();
            // The backup is 30 hours old, which is within 48. The level has to change at once,
            // without another checkNow(), and events then becomes the worst item.
            limits.backupWarningHours = 48;
            monitor.setThresholds(limits);
            QCOMPARE(monitor.item(HealthItemKind::backup).level, HealthLevel::fine);
            QCOMPARE(monitor.worst(), HealthItemKind::events);
            monitor.setAdditionalBackupFolders({u"/srv/backups"_s});
        }
        // The first monitor is gone by now, so these values can only come from the settings.
        const HealthMonitor again(server.path());
        QCOMPARE(again.thresholds().backupWarningHours, 48);
        QCOMPARE(again.httpsPort(), port);
        // The server's own folder comes first and the added ones follow. The added folder does not
        // have to exist to be kept.
        QCOMPARE(again.backupFolders(), (QStringList{server.filePath(u"Data/Backups"_s), u"/srv/backups"_s}));
        // Pins the name the limit is stored under; under another name, limits saved earlier would
        // no longer be found.
        QCOMPARE(QSettings().value(u"healthBackupWarningHours"_s).toInt(), 48);
    }

    // The first reading is where an item stands; a change to warning or problem is news once;
    // a reading that fails in between is not a change.
    void announcements()
    {
        HealthAnnouncer announcer;
        const auto at = [](HealthLevel level, const QString& brief) {
            HealthItem item;
            item.level = level;
            item.brief = brief;
            item.text = brief;
            return item;
        };
        // A first reading has nothing to be compared with, so even a warning is silent.
        QCOMPARE(
            announcer.itemRead(HealthItemKind::backup, at(HealthLevel::warning, u"Backup 30 hours old"_s)),
            std::nullopt);
        QCOMPARE(announcer.itemRead(HealthItemKind::disk, at(HealthLevel::fine, u"Disk 40 % free"_s)),
                 std::nullopt);
        QCOMPARE(announcer.itemRead(HealthItemKind::disk, at(HealthLevel::warning, u"Disk 12 % free"_s)),
                 u"Health warning: Disk 12 % free"_s);
        // The text changed from 12 to 11 % but the level did not, and only the level decides.
        QCOMPARE(announcer.itemRead(HealthItemKind::disk, at(HealthLevel::warning, u"Disk 11 % free"_s)),
                 std::nullopt);
        // The unknown reading must not replace the remembered warning, or the next line would
        // announce the same warning a second time.
        QCOMPARE(announcer.itemRead(HealthItemKind::disk, at(HealthLevel::unknown, QString())), std::nullopt);
        QCOMPARE(announcer.itemRead(HealthItemKind::disk, at(HealthLevel::warning, u"Disk 11 % free"_s)),
                 std::nullopt);
        // Going from warning to problem is news again, even though the item was not fine in
        // between.
        QCOMPARE(announcer.itemRead(HealthItemKind::backup, at(HealthLevel::problem, u"Backup 3 days old"_s)),
                 u"Health problem: Backup 3 days old"_s);
        // Getting better is not announced.
        QCOMPARE(announcer.itemRead(HealthItemKind::backup, at(HealthLevel::fine, u""_s)), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestHealth)
#include "tst_health.moc"
