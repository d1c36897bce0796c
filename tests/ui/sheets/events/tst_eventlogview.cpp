// The Server Events sheet on a real Event.log written by the test: the newest lines first, lines
// appended and a rotation while it is open, lines in the wrong shape, filters, and a log that
// cannot be read.

#include "EventLogFeed.h"
#include "EventLogFilter.h"
#include "EventLogModel.h"
#include "EventLogView.h"
#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds one log line of five tab-separated fields: time, level, number, a fixed "vm" and the
// message. The date is constant, so only the time given orders the lines. Passing all values to a
// single arg() call means that a percent sign in one of them is not taken for a placeholder.
QString line(const QString& time, const QString& level, const QString& number, const QString& message)
{
    return u"2026-12-17 %1.000 +0000\t%2\t%3\tvm\t%4\n"_s.arg(time, level, number, message);
}

// Creates the file if it does not exist, even for an empty text, and the tests use this to start a
// log or a new one after rotation. Closing at the end of the function flushes the text. A failed
// QVERIFY leaves only this helper, not the test that called it.
void append(const QString& path, const QString& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write(text.toUtf8());
}

// The message column from the top of the table down.
QStringList messages(const QAbstractItemModel& model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, EventLogModel::MessageColumn).data().toString();
    return shown;
}

// Five lines chosen for the sorting and filtering cases. The third has no time, level or number,
// the last two share the same time, and the numbers 9, 100, 10, 9 would order differently as text.
const QString fixture = line(u"08:00:00"_s, u"Information"_s, u"9"_s, u"Server started"_s) +
                        line(u"09:00:00"_s, u"Warning"_s, u"100"_s, u"Disk almost full"_s) +
                        u"  continued detail\n"_s +
                        line(u"10:00:00"_s, u"Error"_s, u"10"_s, u"Backup failed"_s) +
                        line(u"10:00:00"_s, u"Information"_s, u"9"_s, u"Client connected: Anna"_s);

// Skipping empty parts matters because the text ends in a newline; the empty piece after it would
// otherwise become a line of its own.
QList<EventLine> parsed(const QString& text)
{
    QList<EventLine> lines;
    for (const QString& l : text.split(u'\n', Qt::SkipEmptyParts))
        lines << parseEventLine(l);
    return lines;
}

// The longest time to wait for the view, which reads its log in the background, scaled by
// TestSupport.
int timeout(int ms = 5000)
{
    return TestSupport::scaledTimeout(ms);
}

} // namespace

// Lets the filter levels serve as a QTest data column. It stands outside the anonymous namespace
// because the macro specialises a template in Qt's namespace.
Q_DECLARE_METATYPE(EventLogFilter::Levels)

class TestEventLogView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void modelKeepsTheNewestLines();
    void filtersAndSorts_data();
    void filtersAndSorts();
    void followsTheLogWhileShown();
    void unreadableLogSaysWhyInsteadOfAnEmptyTable();
    void saysWhenNothingIsThereOrMatches();
    void worksFromTheKeyboard();
};

void TestEventLogView::modelKeepsTheNewestLines()
{
    // A limit of three is smaller than the five fixture lines, so both appending in steps and
    // appending all at once go past it.
    EventLogModel model(3);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    EventLogFilter filter;
    filter.setSourceModel(&model);
    // The source model and the filter over it each have a tester, because dropping old rows must
    // be announced correctly at both levels.
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Sorted while still empty, so the rows that arrive later have to be put in place by the
    // filter itself.
    filter.sort(EventLogModel::TimeColumn, Qt::DescendingOrder);

    const QList<EventLine> lines = parsed(fixture);
    model.appendLines(lines.mid(0, 2));
    QCOMPARE(messages(filter), (QStringList{u"Disk almost full"_s, u"Server started"_s}));
    // Two lines plus three make five, so the two oldest are dropped and three remain.
    model.appendLines(lines.mid(2));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(messages(filter),
             (QStringList{u"Client connected: Anna"_s, u"Backup failed"_s, u"  continued detail"_s}));
    // Replacing discards everything kept before, unlike appending.
    model.replaceLines(lines.mid(0, 1));
    QCOMPARE(messages(filter), QStringList{u"Server started"_s});
    model.appendLines(lines); // more at once than it keeps
    QCOMPARE(messages(filter),
             (QStringList{u"Client connected: Anna"_s, u"Backup failed"_s, u"  continued detail"_s}));
}

void TestEventLogView::filtersAndSorts_data()
{
    QTest::addColumn<EventLogFilter::Levels>("levels");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("expected");
    using L = EventLogFilter::Levels;
    const QString server = u"Server started"_s, disk = u"Disk almost full"_s,
                  detail = u"  continued detail"_s, backup = u"Backup failed"_s,
                  client = u"Client connected: Anna"_s;

    // A line without a time stays beside the line it continues; equal times keep the log's order.
    QTest::newRow("newest first") << L::all << QString() << 0 << Qt::DescendingOrder
                                  << QStringList{client, backup, detail, disk, server};
    QTest::newRow("oldest first") << L::all << QString() << 0 << Qt::AscendingOrder
                                  << QStringList{server, disk, detail, backup, client};
    // Column 2 gives 9, 9, 10, 100; as text, 10 and 100 would come before 9. The line without a
    // number comes first, and the two nines keep the order of the log.
    QTest::newRow("numbers as numbers") << L::all << QString() << 2 << Qt::AscendingOrder
                                        << QStringList{detail, server, client, backup, disk};
    // The order is Error, Warning, Information and then the line without a level. Alphabetical
    // order would put Information before Warning.
    QTest::newRow("level by severity") << L::all << QString() << 1 << Qt::AscendingOrder
                                       << QStringList{backup, disk, server, client, detail};
    // The continued line has no level, so it disappears as soon as particular levels are chosen,
    // although it continues a warning.
    QTest::newRow("errors and warnings")
        << L::errorsAndWarnings << QString() << 0 << Qt::DescendingOrder << QStringList{backup, disk};
    QTest::newRow("errors") << L::errors << QString() << 0 << Qt::DescendingOrder << QStringList{backup};
    QTest::newRow("warnings") << L::warnings << QString() << 0 << Qt::DescendingOrder << QStringList{disk};
    QTest::newRow("text, any case") << L::all << u"anna"_s << 0 << Qt::DescendingOrder << QStringList{client};
    // "warn" occurs in no message, only in the level "Warning", so the text filter must search
    // that column too.
    QTest::newRow("text in the level")
        << L::all << u"warn"_s << 0 << Qt::DescendingOrder << QStringList{disk};
    // Both conditions must hold: two lines have the level Information, but only one of them
    // contains "server".
    QTest::newRow("level and text") << L::information << u"server"_s << 0 << Qt::DescendingOrder
                                    << QStringList{server};
    // "disk" does occur, but in a warning, so together with the errors level nothing is left.
    QTest::newRow("nothing matches") << L::errors << u"disk"_s << 0 << Qt::DescendingOrder << QStringList();
}

void TestEventLogView::filtersAndSorts()
{
    QFETCH(EventLogFilter::Levels, levels);
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    EventLogModel model(100);
    EventLogFilter filter;
    filter.setSourceModel(&model);
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The lines are in place before the sort and the filters are set, so each setting has to
    // rearrange or hide rows that already exist.
    model.replaceLines(parsed(fixture));
    filter.sort(column, order);
    filter.setLevels(levels);
    filter.setText(text);
    // Compares with the "expected" column of the current data row, which is why that column is not
    // fetched above.
    QTEST(messages(filter), "expected");
}

void TestEventLogView::followsTheLogWhileShown()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Event.log"_s);
    append(path, fixture);
    EventLogView view(path);
    QAbstractItemModelTester tester(view.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.show();
    // Nothing here asks for a read; showing the view has to start it.
    QTRY_COMPARE_WITH_TIMEOUT(view.table()->model()->rowCount(), 5, timeout());
    QCOMPARE(view.table()->model()->index(0, EventLogModel::MessageColumn).data().toString(),
             u"Client connected: Anna"_s);
    // The line in the wrong shape is shown whole, in the message column.
    QVERIFY(messages(*view.table()->model()).contains(u"  continued detail"_s));
    QVERIFY(view.summary()->text().contains(path));

    // Appended while open: shown on top by the sheet's own refresh, the partial line once complete.
    append(path, line(u"11:00:00"_s, u"Error"_s, u"20"_s, u"Out of memory"_s) + u"2026-12-17 11:30:00"_s);
    // Five lines plus one complete line make six. The piece that ends at "11:30:00" has no newline
    // yet and must not be counted.
    QTRY_COMPARE_WITH_TIMEOUT(view.table()->model()->rowCount(), 6, timeout());
    QCOMPARE(view.table()->model()->index(0, EventLogModel::MessageColumn).data().toString(),
             u"Out of memory"_s);

    // The server rotates: the line it finished in the old log and the new log's lines both arrive.
    append(path, u".000 +0000\tWarning\t21\tvm\tLast before rotation\n"_s);
    // The text just appended completes the line begun earlier, and the file moves away before the
    // view need have read it. The end of the old file must therefore still be read after the
    // rename.
    QVERIFY(QFile::rename(path, dir.filePath(u"Event-old.log"_s)));
    // The path is free after the rename, so this creates a new file. The total becomes six, plus
    // the finished line, plus the new one: eight.
    append(path, line(u"12:00:00"_s, u"Information"_s, u"1"_s, u"First after rotation"_s));
    QTRY_COMPARE_WITH_TIMEOUT(view.table()->model()->rowCount(), 8, timeout());
    // Newest first across both files: 12:00 from the new log, then 11:30 and 11:00 from the old
    // one.
    QCOMPARE(messages(*view.table()->model()).mid(0, 3),
             (QStringList{u"First after rotation"_s, u"Last before rotation"_s, u"Out of memory"_s}));

    // Hidden, it stops reading.
    view.hide();
    QVERIFY(!view.feed()->isActive());
}

void TestEventLogView::unreadableLogSaysWhyInsteadOfAnEmptyTable()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Event.log"_s);
    // A directory in place of the log cannot be read as a file whatever rights the test runs with,
    // whereas permission bits would not stop root.
    QVERIFY(QDir().mkpath(path));
    EventLogView view(path);
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(view.placeholder()->text().contains(u"is a folder"_s), timeout());
    QVERIFY(view.placeholder()->isVisible());
    QVERIFY(!view.table()->isVisible());

    // Once the log can be read, its lines replace the message without reopening the sheet.
    QVERIFY(QDir(path).removeRecursively());
    // With the directory gone, this creates a regular file at the same path. No refresh is
    // requested, so the view must notice by trying again.
    append(path, fixture);
    QTRY_VERIFY_WITH_TIMEOUT(view.table()->isVisible(), timeout());
    QCOMPARE(view.table()->model()->rowCount(), 5);
}

void TestEventLogView::saysWhenNothingIsThereOrMatches()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Event.log"_s);
    // Creates an empty file: the log exists and can be read but has no lines, which calls for a
    // different message than an unreadable one.
    append(path, QString());
    EventLogView view(path);
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(view.placeholder()->text().contains(u"no events yet"_s), timeout());
    append(path, fixture);
    // Asks for a read now instead of waiting for the view's own refresh.
    view.feed()->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(view.table()->isVisible(), timeout());
    view.textFilter()->setText(u"no such text"_s);
    // Checked without waiting, because the filter works on lines already loaded. The placeholder
    // now reports the filter rather than an empty log.
    QVERIFY(view.placeholder()->isVisible());
    QCOMPARE(view.placeholder()->text(), u"No events match the filter."_s);
    // The summary keeps the number of lines loaded beside the number shown, here 5 and 0.
    QVERIFY(view.summary()->text().startsWith(u"0 of the newest 5 lines"_s));
}

void TestEventLogView::worksFromTheKeyboard()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Event.log"_s);
    append(path, fixture);
    EventLogView view(path);
    view.show();
    // Focus and keyboard shortcuts work only in an active window, so the key presses below would
    // go astray without this.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QTRY_COMPARE_WITH_TIMEOUT(view.table()->model()->rowCount(), 5, timeout());

    // Find goes to the text filter; what is typed there filters at once.
    QTest::keySequence(&view, QKeySequence::Find);
    QCOMPARE(QApplication::focusWidget(), view.textFilter());
    QTest::keyClicks(view.textFilter(), u"backup"_s);
    QCOMPARE(messages(*view.table()->model()), QStringList{u"Backup failed"_s});
    // Emptied again, so that the level filter is next tested against all five lines.
    view.textFilter()->clear();

    // The level list by its mnemonic, then changed with the arrow keys.
    QTest::keyClick(&view, Qt::Key_L, Qt::AltModifier);
    // Alt+L acts through the label's buddy, which passes the focus to the combo box.
    QCOMPARE(QApplication::focusWidget(), view.levelBox());
    // One step down from the first entry, which shows all levels, selects errors and warnings, as
    // the two remaining lines confirm.
    QTest::keyClick(view.levelBox(), Qt::Key_Down);
    QCOMPARE(messages(*view.table()->model()), (QStringList{u"Backup failed"_s, u"Disk almost full"_s}));

    // Tab walks level, filter, table, Done; the table and the controls have names a screen reader reads.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view.textFilter());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view.table());
    // By default a QTableView uses Tab to move between its cells. Here Tab must leave the table,
    // so that the keyboard can reach the Done button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"doneButton"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(view.table())->text(QAccessible::Name),
             u"Server events"_s);
    // On Linux a combo box reads out its current item as its name; its label comes through the
    // labelled-by relation that the buddy sets up.
    const auto labels = QAccessible::queryAccessibleInterface(view.levelBox())->relations(QAccessible::Label);
    // Each relation is a pair whose first part is the related element's interface; one of them has
    // to be the label named "Level:".
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [](const auto& r) { return r.first->text(QAccessible::Name) == u"Level:"_s; }));
    QCOMPARE(QAccessible::queryAccessibleInterface(view.textFilter())->text(QAccessible::Name), u"Filter:"_s);
}

// Provides main() with a QApplication for the widgets. The generated .moc file is included because
// the test class is defined in this source file.
QTEST_MAIN(TestEventLogView)
#include "tst_eventlogview.moc"
