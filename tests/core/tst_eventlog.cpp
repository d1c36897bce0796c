/*
 * Checks the reading of an event log in three layers: one line parsed into its fields, a reader
 * that walks the log from its end and then returns what was appended, and a counter of errors and
 * warnings over the last 24 hours. The file tests write real logs into a temporary folder of their
 * own, so they do not depend on each other's order. Several rename the log to Event-old.log beside
 * it, as a rotation does, and go on with the same reader or counter, whose remembered position is
 * what is being tested. Times are measured from one fixed moment, not from the clock.
 */
#include "EventLog.h"
#include "EventLogReader.h"
#include "RecentEventCounter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The counter is given the time with each refresh, so this constant decides what lies in the
// window. It is in UTC, which the literal "+0000" in stamp() relies on.
const QDateTime now(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC);

// A negative argument gives a time after now. stamp(3600) is "2026-12-17 11:00:00.000 +0000".
QString stamp(qint64 secondsAgo)
{
    return now.addSecs(-secondsAgo).toString(u"yyyy-MM-dd HH:mm:ss.zzz +0000"_s);
}

// Builds a complete line: time, level, number, host and message, separated by tabs and ended by a
// newline. The message is filled in last, so a percent sign in it would not be taken for a
// placeholder.
QString line(qint64 secondsAgo, const QString& level, int number, const QString& message)
{
    return u"%1\t%2\t%3\tvm\t%4\n"_s.arg(stamp(secondsAgo), level).arg(number).arg(message);
}

// Creates the file if it is missing. The QFile closes at the end of the function, so the bytes are
// written out before a reader looks. A failed check leaves only this helper; the calling test is
// marked as failed but runs on.
void append(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(text), text.size());
}

void append(const QString& path, const QString& text)
{
    append(path, text.toUtf8());
}

// Newest line first. The callback's return value says whether to go on, and the line that reaches
// the limit is still kept: with a limit of 2, the second call returns false and two lines come
// back.
QStringList backwards(EventLogReader& reader, int limit = 1000)
{
    QStringList lines;
    reader.readBackwards([&](QStringView l) {
        lines << l.toString();
        return lines.size() < limit;
    });
    return lines;
}

// Oldest line first, and only what the reader has not returned before; the position is kept in the
// reader between calls.
QStringList appended(EventLogReader& reader)
{
    QStringList lines;
    reader.readAppended([&](QStringView l) {
        lines << l.toString();
        return true;
    });
    return lines;
}

} // namespace

class TestEventLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesLines_data();
    void parsesLines();
    void readsFromTheEndThenWhatWasAppended();
    void followsRotation();
    void followsTruncationInPlace();
    void readsChunkBordersAndLongLines();
    void unreadableLogSaysWhy_data();
    void unreadableLogSaysWhy();
    void deniedLogNamesTheGroup();
    void countsTheLast24Hours_data();
    void countsTheLast24Hours();
    void countsWhatIsAppendedAndForgetsWhatAges();
};

// A line that does not parse is not dropped: it comes back with wellFormed false, an invalid time,
// level Other, no number, and its whole text as the message.
void TestEventLog::parsesLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    const auto E = int(EventLine::Level::Error);
    const auto W = int(EventLine::Level::Warning);
    const auto I = int(EventLine::Level::Information);
    const auto O = int(EventLine::Level::Other);
    const QDateTime noon(QDate(2026, 12, 17), QTime(12, 0, 5, 120), Qt::UTC);

    // 04:00:05.120 at -0800 is 12:00:05.120 UTC, the value of noon. The padding before the number
    // is trimmed.
    QTest::newRow("with offset") << u"2026-12-17 04:00:05.120 -0800\tError\t  30\tvm\tServer stopped."_s
                                 << true << noon << E << u"30"_s << u"Server stopped."_s;
    // The fraction ".12" means 120 milliseconds, not 12.
    QTest::newRow("colon offset") << u"2026-12-17 13:00:05.12 +01:00\tWarning\t701\tvm\tDisk low"_s << true
                                  << noon << W << u"701"_s << u"Disk low"_s;
    QTest::newRow("UTC, no milliseconds")
        << u"2026-12-17T12:00:05Z\tInformation\t1\tvm\tStarted"_s << true
        << QDateTime(QDate(2026, 12, 17), QTime(12, 0, 5), Qt::UTC) << I << u"1"_s << u"Started"_s;
    // Without an offset the time is read in the machine's own zone, so the expected value is built
    // without Qt::UTC. The carriage return does not end up in the message.
    QTest::newRow("local time, CRLF")
        << u"2026-12-17 12:00:05\tError\t2\tvm\tx\r"_s << true
        << QDateTime(QDate(2026, 12, 17), QTime(12, 0, 5)) << E << u"2"_s << u"x"_s;
    // Only the first four tabs separate fields; a later one belongs to the message. A level that
    // is not one of the three known names becomes Other.
    QTest::newRow("tab inside the message")
        << u"2026-12-17 12:00:05.120 Z\tNotice\t9\tvm\ta\tb"_s << true << noon << O << u"9"_s << u"a\tb"_s;
    QTest::newRow("too few fields") << u"2026-12-17 12:00:05\tError\tno host"_s << false << QDateTime() << O
                                    << QString() << u"2026-12-17 12:00:05\tError\tno host"_s;
    QTest::newRow("not a time") << u"yesterday\tError\t1\tvm\tx"_s << false << QDateTime() << O << QString()
                                << u"yesterday\tError\t1\tvm\tx"_s;
    // The shape is right but the day does not exist, so the whole line counts as malformed instead
    // of moving to March.
    QTest::newRow("impossible date") << u"2026-02-30 12:00:05\tError\t1\tvm\tx"_s << false << QDateTime() << O
                                     << QString() << u"2026-02-30 12:00:05\tError\t1\tvm\tx"_s;
    QTest::newRow("continuation") << u"    at the second line of a message"_s << false << QDateTime() << O
                                  << QString() << u"    at the second line of a message"_s;
}

void TestEventLog::parsesLines()
{
    QFETCH(QString, text);
    const EventLine parsed = parseEventLine(text);
    QTEST(parsed.wellFormed, "wellFormed");
    QFETCH(QDateTime, time);
    QCOMPARE(parsed.time.toMSecsSinceEpoch(), time.toMSecsSinceEpoch());
    // The number of milliseconds alone does not tell a valid time from an invalid one, so validity
    // is compared as well.
    QCOMPARE(parsed.time.isValid(), time.isValid());
    QTEST(int(parsed.level), "level");
    QTEST(parsed.number, "number");
    QTEST(parsed.message, "message");
}

void TestEventLog::readsFromTheEndThenWhatWasAppended()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Event.log"_s);
    append(path, u"one\ntwo\nthree\nhalf"_s);
    EventLogReader reader(path);
    // "half" has no newline yet and is held back, since the writer may still be in the middle of
    // it.
    QCOMPARE(backwards(reader), (QStringList{u"three"_s, u"two"_s, u"one"_s}));
    QCOMPARE(backwards(reader, 2), (QStringList{u"three"_s, u"two"_s}));
    // Reading backwards only as far as "two" does not make "one" count as new: everything complete
    // at that point is taken as seen.
    QCOMPARE(appended(reader), QStringList());
    append(path, u" a line\nfour\nfi"_s);
    // The held part is joined with its rest into "half a line", while "fi" now waits for its own
    // newline.
    QCOMPARE(appended(reader), (QStringList{u"half a line"_s, u"four"_s}));
    append(path, u"ve\n"_s);
    QCOMPARE(appended(reader), QStringList{u"five"_s});
    QCOMPARE(appended(reader), QStringList());
    QVERIFY(reader.problem().isEmpty());
}

void TestEventLog::followsRotation()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Event.log"_s);
    const QString old = dir.filePath(u"Event-old.log"_s);
    append(old, u"ancient\n"_s);
    append(path, u"a\nb\n"_s);
    EventLogReader reader(path);
    QCOMPARE(backwards(reader), (QStringList{u"b"_s, u"a"_s, u"ancient"_s}));

    // The server writes the last lines, renames the log and starts a new one between two reads.
    append(path, u"c\nd"_s);
    // QFile::rename() does not overwrite an existing file, so the older log has to go first.
    QVERIFY(QFile::remove(old));
    QVERIFY(QFile::rename(path, old));
    // Read before the new log exists: nothing is lost and nothing is wrong.
    QCOMPARE(appended(reader), QStringList{u"c"_s});
    QVERIFY(reader.problem().isEmpty());
    append(path, u"e\n"_s);
    // Once a new log exists the rotated one gets no more text, so "d" is returned without its
    // newline, as a line of its own and ahead of "e".
    QCOMPARE(appended(reader), (QStringList{u"d"_s, u"e"_s}));
    append(path, u"f\n"_s);
    QCOMPARE(appended(reader), QStringList{u"f"_s});

    // Newest first runs on from the new log into the rotated one.
    EventLogReader fresh(path);
    QCOMPARE(backwards(fresh), (QStringList{u"f"_s, u"e"_s, u"d"_s, u"c"_s, u"b"_s, u"a"_s}));
}

void TestEventLog::followsTruncationInPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Event.log"_s);
    append(path, u"a long first line\nanother long line\n"_s);
    EventLogReader reader(path);
    // Called only to move the reader to the end of the 36 bytes written so far; the lines
    // themselves are not needed.
    backwards(reader);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("new\n");
    file.close();
    // The file is now 4 bytes long, shorter than the position already reached, so reading starts
    // again at the beginning.
    QCOMPARE(appended(reader), QStringList{u"new"_s});
}

void TestEventLog::readsChunkBordersAndLongLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Event.log"_s);
    // Lines of every length around the 64 KiB reading chunk, and one longer than a line may be.
    QStringList written;
    QByteArray text;
    for (int length : {0, 1, 65535, 65536, 65537, 3, 200000, 70000}) {
        // Each line gets its own letter, from "b" for the single character to "h" for the 70000,
        // so lines that are mixed up or joined show in the comparison.
        const QString l = QString(length, QChar(char16_t(u'a' + written.size())));
        written << l;
        text += l.toUtf8() + '\n';
    }
    const QString tooLong(EventLogReader::maxLineBytes + 10, u'z');
    text += tooLong.toUtf8() + '\n';
    append(path, text);
    EventLogReader reader(path);
    QStringList expected = written;
    // The overlong line stays one line, cut to the limit; its last 10 characters are dropped and
    // do not turn up as another line. All of it is ASCII, so characters and bytes agree.
    expected << tooLong.left(EventLogReader::maxLineBytes);
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(backwards(reader), expected);

    // The same text again, now read forwards, so both directions have to cope with the same
    // borders. The second reversal puts the expected lines back into file order.
    append(path, text);
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(appended(reader), expected);
}

void TestEventLog::unreadableLogSaysWhy_data()
{
    QTest::addColumn<bool>("makeFolder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing") << false << u"does not exist"_s;
    QTest::newRow("a folder in its place") << true << u"is a folder"_s;
}

void TestEventLog::unreadableLogSaysWhy()
{
    QFETCH(bool, makeFolder);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Logs/Event.log"_s);
    // Without this step the "Logs" folder is missing too, not just the file.
    if (makeFolder)
        QVERIFY(QDir().mkpath(path));
    EventLogReader reader(path);
    QVERIFY(!reader.readBackwards([](QStringView) { return true; }));
    QVERIFY2(reader.problem().contains(expected), qPrintable(reader.problem()));
    QVERIFY(reader.problem().contains(path));

    RecentEventCounter counter(path);
    // The counter passes on the reader's explanation word for word.
    QCOMPARE(counter.refresh(now).problem, reader.problem());
}

void TestEventLog::deniedLogNamesTheGroup()
{
    QTemporaryDir dir;
    // A temporary folder is open to its owner alone. Others are let in here so that the refusal
    // comes from the log itself and not from the folder around it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                          QFile::ExeGroup);
    const QString path = dir.filePath(u"Event.log"_s);
    append(path, line(10, u"Error"_s, 1, u"x"_s));
    // Nobody may read it: neither its owner when the test runs as a user, nor the account the probe
    // becomes when the test runs as root.
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    QProcess probe;
    probe.start(QCoreApplication::applicationDirPath() + u"/eventlogprobe"_s, {path});
    QVERIFY(probe.waitForFinished(30000));
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY2(output.startsWith(u"0 0\nPermission denied"_s), qPrintable(output));
    // The group is read from the file, so the test holds whichever group the temporary file was
    // given.
    QVERIFY2(output.contains(u"“%1”"_s.arg(QFileInfo(path).group())), qPrintable(output));
    QVERIFY2(output.contains(u"usermod -aG "_s + QFileInfo(path).group()), qPrintable(output));
}

void TestEventLog::countsTheLast24Hours_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");
    const qint64 day = 24 * 3600;
    QTest::newRow("empty") << QString() << 0 << 0;
    QTest::newRow("levels") << line(50, u"Error"_s, 1, u"a"_s) + line(40, u"Warning"_s, 2, u"b"_s) +
                                   line(30, u"Information"_s, 3, u"c"_s) + line(20, u"Error"_s, 4, u"d"_s)
                            << 2 << 1;
    // The window includes its edge: an error exactly 86400 seconds old counts, one a second older
    // does not, which leaves one error and one warning.
    QTest::newRow("window edge") << line(day + 1, u"Error"_s, 1, u"a"_s) + line(day, u"Error"_s, 2, u"b"_s) +
                                        line(day - 1, u"Warning"_s, 3, u"c"_s)
                                 << 1 << 1;
    QTest::newRow("only old") << line(3 * day, u"Error"_s, 1, u"a"_s) + line(2 * day, u"Warning"_s, 1, u"a"_s)
                              << 0 << 0;
    // Read from the end, the lines that do not parse come before the older error. Having no time,
    // they must not be taken as the point where the window ends.
    QTest::newRow("odd lines do not end the read")
        << line(100, u"Error"_s, 1, u"a"_s) + u"  continued\nnot a line at all\n"_s +
               line(90, u"Warning"_s, 1, u"b"_s) + u"\n"_s
        << 1 << 1;
    // 02:00 at -0800 is 10:00 UTC, two hours before now.
    QTest::newRow("other zone") << u"2026-12-17 02:00:00 -0800\tError\t1\tvm\tlocal noon minus 2h\n"_s << 1
                                << 0;
}

void TestEventLog::countsTheLast24Hours()
{
    QFETCH(QString, log);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Event.log"_s);
    // For the empty row this still creates the file, so the counter meets a log of no bytes rather
    // than a missing one.
    append(path, log);
    RecentEventCounter counter(path);
    const RecentEventCounter::Counts counts = counter.refresh(now);
    QVERIFY2(counts.problem.isEmpty(), qPrintable(counts.problem));
    QTEST(counts.errors, "errors");
    QTEST(counts.warnings, "warnings");
}

void TestEventLog::countsWhatIsAppendedAndForgetsWhatAges()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Event.log"_s);
    const QString old = dir.filePath(u"Event-old.log"_s);
    append(old, line(7200, u"Error"_s, 1, u"before the rotation"_s));
    append(path, line(3600, u"Warning"_s, 2, u"an hour ago"_s));
    RecentEventCounter counter(path);
    auto counts = counter.refresh(now);
    // One error from the rotated log and one warning from the current one: the first refresh
    // covers both files.
    QCOMPARE((QPair(counts.errors, counts.warnings)), QPair(1, 1));

    // Stamped ten seconds after now, and counted all the same.
    append(path, line(-10, u"Error"_s, 3, u"new"_s));
    counts = counter.refresh(now);
    QCOMPARE((QPair(counts.errors, counts.warnings)), QPair(2, 1));

    // 23 hours on, the two older events have left the window; a rotation loses nothing new.
    append(path, line(-60, u"Warning"_s, 4, u"written before the rotation"_s));
    QVERIFY(QFile::remove(old));
    QVERIFY(QFile::rename(path, old));
    append(path, line(-120, u"Error"_s, 5, u"after"_s));
    // The window now begins 3570 seconds after 11:00:30 minus an hour's worth of older events,
    // that is 3570 seconds before now, so those 7200 and 3600 seconds old are out. The errors at
    // 10 and 120 seconds after now and the warning at 60 remain.
    counts = counter.refresh(now.addSecs(23 * 3600 + 30));
    QCOMPARE((QPair(counts.errors, counts.warnings)), QPair(2, 1));

    // A log that disappears is a problem, not zero events; when it is back the count starts afresh.
    QVERIFY(QFile::remove(path));
    counts = counter.refresh(now);
    QVERIFY(!counts.problem.isEmpty());
    append(path, line(5, u"Error"_s, 6, u"back"_s));
    counts = counter.refresh(now);
    QVERIFY(counts.problem.isEmpty());
    // Event-old.log still holds the warning from an hour ago, the error numbered 3 and the warning
    // numbered 4; the new log adds the error numbered 6. The error numbered 5 went with the
    // deleted file.
    QCOMPARE((QPair(counts.errors, counts.warnings)), QPair(2, 2));
}

// Creates a QCoreApplication, which the search for the probe program through applicationDirPath()
// needs, but no window system.
QTEST_GUILESS_MAIN(TestEventLog)
#include "tst_eventlog.moc"
