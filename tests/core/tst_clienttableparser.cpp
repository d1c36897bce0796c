// The readers of fmsadmin LIST CLIENTS and LIST FILES output, fed from outputs kept in
// tests/data/clients.

#include "ClientTableParser.h"
#include "TestSupport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Rows = QList<QStringList>;

namespace {

// Checks how listing text becomes lines, column offsets, cells and at last a table or a file
// count. The small steps get strings written in the rows; the two whole readers get files that are
// loaded from clients/ and decoded as UTF-8. Each _data slot fills the table for the slot of the
// same name, which compares the result with the expected value. Offsets and cut positions count
// characters as a reader sees them, not UTF-16 code units, so rows with accents and emoji guard
// the alignment of columns.
QString fixture(const QString& name)
{
    return QString::fromUtf8(TestSupport::testData(u"clients/"_s + name));
}

} // namespace

// A checking slot finds its values by column name and type, so a QFETCH and the addColumn it reads
// must change together. Qt Test pairs the slots by the _data suffix.
class TestClientTableParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dataLines_data();
    void dataLines();
    void columnStartOffsets_data();
    void columnStartOffsets();
    void slice_data();
    void slice();
    void parseClientTable_data();
    void parseClientTable();
    void parseFileCount_data();
    void parseFileCount();
};

void TestClientTableParser::dataLines_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("line feeds, last line unterminated")
        << u"a\nb\nc"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("blank and white-space-only lines dropped")
        << u"\n\n  \n\t\n\u00a0\na\n\n"_s << QStringList{u"a"_s};
    QTest::newRow("CR LF") << u"a\r\nb\r\n"_s << QStringList{u"a"_s, u"b"_s};
    // The final CR has no LF after it, so it is not part of a line end, and trimming leaves it in
    // place too.
    QTest::newRow("a CR elsewhere is text") << u"a\rb\nc\r"_s << QStringList{u"a\rb"_s, u"c\r"_s};
    QTest::newRow("only the CR next to the LF goes") << u"a\r\r\n"_s << QStringList{u"a\r"_s};
    QTest::newRow("tabs and space separators trimmed, inner spaces kept")
        << u" \t\u00a0a  b\u3000\u2003\n"_s << QStringList{u"a  b"_s};
    // Neither U+2028 nor the vertical tab or form feed ends a line or is trimmed, so a general
    // white-space trim would fail here.
    QTest::newRow("other white space is text")
        << u"\u2028a\v\n\fb"_s << QStringList{u"\u2028a\v"_s, u"\fb"_s};
}

void TestClientTableParser::dataLines()
{
    QFETCH(QString, output);
    QFETCH(QStringList, lines);
    QCOMPARE(ClientTableParser::dataLines(output), lines);
}

// A column starts at the first character of a line unless that is a space, and at each character
// that follows two or more spaces.
void TestClientTableParser::columnStartOffsets_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<qsizetype>>("offsets");

    QTest::newRow("empty") << QString() << QList<qsizetype>();
    QTest::newRow("single spaces keep one column") << u"Client ID User Name"_s << QList<qsizetype>{0};
    // "Client ID" fills 0 to 8 and the gap 9 and 10, so the next column starts at 11.
    QTest::newRow("two spaces start a column") << u"Client ID  User Name"_s << QList<qsizetype>{0, 11};
    QTest::newRow("long gap") << u"1         anna"_s << QList<qsizetype>{0, 10};
    // The "a" at 1 follows a single space and so starts nothing; "b" at 4 follows two, which
    // leaves 4 as the sole offset.
    QTest::newRow("one leading space") << u" a  b"_s << QList<qsizetype>{4};
    QTest::newRow("two leading spaces") << u"  a"_s << QList<qsizetype>{2};
    QTest::newRow("tabs are ordinary characters") << u"a\t\tb  c"_s << QList<qsizetype>{0, 6};
    QTest::newRow("a tab after spaces starts a column") << u"a  \tb"_s << QList<qsizetype>{0, 3};
    QTest::newRow("no-break spaces are ordinary characters") << u"a\u00a0\u00a0b"_s << QList<qsizetype>{0};
    // The "e" and its combining accent are one character, so the word fills 0 to 3, the gap 4 and
    // 5, and "x" is at 6. Counted in code units it would be at 7.
    QTest::newRow("combining accent is part of its letter") << u"Jose\u0301  x"_s << QList<qsizetype>{0, 6};
    // The joined emoji and the two-letter flag take one position each: 0, then "x" at 3, the flag
    // at 6 and "y" at 9.
    QTest::newRow("emoji sequence is one character")
        << u"\U0001F469\u200d\U0001F4BB  x  \U0001F1E9\U0001F1EA  y"_s << QList<qsizetype>{0, 3, 6, 9};
    QTest::newRow("CR LF is one character") << u"a\r\n  b"_s << QList<qsizetype>{0, 4};
    // The accent attaches to the second space, which leaves one plain space, too few for a column
    // break.
    QTest::newRow("a space carrying a mark is not a space") << u"a  \u0301b"_s << QList<qsizetype>{0};
}

void TestClientTableParser::columnStartOffsets()
{
    QFETCH(QString, line);
    QFETCH(QList<qsizetype>, offsets);
    QCOMPARE(ClientTableParser::columnStartOffsets(line), offsets);
}

// The positions are written by hand rather than taken from columnStartOffsets, so a mistake there
// cannot hide one in the cutting.
void TestClientTableParser::slice_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<qsizetype>>("positions");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("cells are trimmed")
        << u"1   anna  mac"_s << QList<qsizetype>{0, 4, 10} << QStringList{u"1"_s, u"anna"_s, u"mac"_s};
    QTest::newRow("last cell runs to the end")
        << u"1   anna smith jr"_s << QList<qsizetype>{0, 4} << QStringList{u"1"_s, u"anna smith jr"_s};
    // The line has five characters, so 5 is just past its end and 20 far beyond; both still yield
    // an empty cell, which keeps the number of cells equal to the number of positions.
    QTest::newRow("positions at or past the end")
        << u"1   a"_s << QList<qsizetype>{0, 4, 5, 20} << QStringList{u"1"_s, u"a"_s, QString(), QString()};
    // Position 11 is the "r" of "Pro". The cut goes by position alone and does not move to a word
    // boundary.
    QTest::newRow("a cut inside a word")
        << u"FileMaker Pro"_s << QList<qsizetype>{0, 11} << QStringList{u"FileMaker P"_s, u"ro"_s};
    QTest::newRow("tabs trimmed, inner tab kept")
        << u"1\t  \tbob\tjr\t"_s << QList<qsizetype>{0, 4} << QStringList{u"1"_s, u"bob\tjr"_s};
    // "José" takes 0 to 3, the gap 4 and 5, the emoji 6; "Zoë" ends at 10 and "x" is at 13.
    // Cutting by code units would split the name or the emoji.
    QTest::newRow("positions count characters, not code units")
        << u"J\u00f6se\u0301  \U0001F469\u200d\U0001F4BB Zo\u00eb  x"_s << QList<qsizetype>{0, 6, 13}
        << QStringList{u"J\u00f6se\u0301"_s, u"\U0001F469\u200d\U0001F4BB Zo\u00eb"_s, u"x"_s};
    // Without positions there is no cell at all, not one cell holding the whole line.
    QTest::newRow("no positions") << u"abc"_s << QList<qsizetype>() << QStringList();
}

void TestClientTableParser::slice()
{
    QFETCH(QString, line);
    QFETCH(QList<qsizetype>, positions);
    QFETCH(QStringList, cells);
    QCOMPARE(ClientTableParser::slice(line, positions), cells);
}

// The expected tables rest on two rules: column breaks are gathered from all lines and then
// applied to each, and a line becomes a row when its first cell is a number.
void TestClientTableParser::parseClientTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<Rows>("rows");

    // These titles also serve listings without a header: three columns get the first three of the
    // five, and columns beyond the fifth are named by number, as "Column 6".
    const QStringList threeTitles{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s};
    const QStringList fourTitles{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s, u"Type"_s};
    const QStringList fiveTitles = fourTitles + QStringList{u"Privilege"_s};
    const QStringList capturedTitles{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s, u"Ext Privilege"_s,
                                     u"Connect Time"_s};

    QTest::newRow("empty output") << u"empty.txt"_s << QStringList() << Rows();
    QTest::newRow("blank lines only") << u"blank.txt"_s << QStringList() << Rows();
    QTest::newRow("header only") << u"header-only.txt"_s << fiveTitles << Rows();
    QTest::newRow("no header, three columns")
        << u"no-header-3.txt"_s << threeTitles
        << Rows{{u"12"_s, u"anna"_s, u"mac-anna"_s}, {u"7"_s, u"bob"_s, u"mac-bob"_s}};
    QTest::newRow("no header, seven columns")
        << u"no-header-7.txt"_s << fiveTitles + QStringList{u"Column 6"_s, u"Column 7"_s}
        << Rows{{u"1"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s},
                {u"2"_s, u"g"_s, u"h"_s, u"i"_s, u"j"_s, u"k"_s, u"l"_s}};
    // Missing cells are filled with empty ones, so a row is as wide as the header. The words of
    // the long value are one space apart, so they open no new column.
    QTest::newRow("short row padded, long row runs into the last cell")
        << u"short-and-long.txt"_s << fourTitles
        << Rows{{u"1"_s, u"anna"_s, u"mac-1"_s, QString()},
                {u"2"_s, u"bob"_s, u"mac-2"_s, u"FileMaker Pro on the road"_s},
                {u"3"_s, u"carol"_s, QString(), QString()}};
    // "Full Access" opens a fourth column that the header has no text for, so its title is empty,
    // and so is the cell of the row that lacks the value.
    QTest::newRow("value after two spaces past the header adds an untitled column")
        << u"extra-column.txt"_s << QStringList{u"Client ID"_s, u"User Name"_s, u"Type"_s, QString()}
        << Rows{{u"1"_s, u"anna"_s, u"FileMaker Pro"_s, QString()},
                {u"2"_s, u"bob"_s, u"WebDirect"_s, u"Full Access"_s}};
    // The gap inside "bob  jr" is a break for the whole table: it splits the title "User Name" in
    // two and leaves anna an empty cell.
    QTest::newRow("two spaces inside a value cut every line there")
        << u"two-spaces-value.txt"_s << QStringList{u"Client ID"_s, u"User"_s, u"Name"_s, u"Computer Name"_s}
        << Rows{{u"1"_s, u"anna"_s, QString(), u"mac-1"_s}, {u"2"_s, u"bob"_s, u"jr"_s, u"mac-2"_s}};
    // The tab-separated third line is cut at the columns the spaces gave; its first cell is then
    // "3\tcarol\tmac", not a client ID.
    QTest::newRow("tabs trimmed from cells, never a column break")
        << u"tabs.txt"_s << threeTitles
        << Rows{{u"1"_s, u"anna"_s, u"mac-1"_s}, {u"2"_s, u"bob\tjr"_s, u"mac-2"_s}};
    // The names mix composed and combining accents, emoji and Hangul written as separate jamo.
    // Their code units outnumber their characters, so breaks merged from several lines agree only
    // when characters are counted.
    QTest::newRow("accented and composed names keep the columns")
        << u"accented.txt"_s << fourTitles
        << Rows{{u"1"_s, u"Jos\u00e9"_s, u"Jos\u00e9s-MacBook"_s, u"FileMaker Pro"_s},
                {u"2"_s, u"Jose\u0301 Nu\u0301n\u0303ez"_s, u"\u00c6r\u00f8sk\u00f8bing-PC"_s,
                 u"FileMaker Go"_s},
                {u"3"_s, u"\U0001F469\u200d\U0001F4BB Dev"_s, u"Zo\u00eb\u2019s iMac \U0001F1E9\U0001F1EA"_s,
                 u"WebDirect"_s},
                {u"4"_s, u"\u0141ukasz \u017b\u00f3\u0142\u0107"_s,
                 u"\u1112\u1161\u11ab\u1100\u116e\u11a8-PC"_s, u"FileMaker Pro"_s}};
    // Such lines have no number in their first cell, which keeps them out of the rows.
    QTest::newRow("ruler and footer ignored")
        << u"ruler.txt"_s << threeTitles
        << Rows{{u"1"_s, u"anna"_s, u"mac-1"_s}, {u"2"_s, u"bob"_s, u"mac-2"_s}};
    QTest::newRow("second header-looking line ignored")
        << u"two-headers.txt"_s << threeTitles << Rows{{u"1"_s, u"anna"_s, u"mac-1"_s}};
    QTest::newRow("CR LF line ends") << u"crlf.txt"_s << threeTitles
                                     << Rows{{u"1"_s, u"anna"_s, u"mac-1"_s}, {u"2"_s, u"bob"_s, u"mac-2"_s}};
    // The superscript two and the Roman numeral are numeric without being decimal digits, and the
    // mathematical digits need surrogate pairs, so a test for plain digits would lose these rows.
    // "12a" holds a letter, so its line is taken as the header.
    QTest::newRow("numeric first cells in any script")
        << u"numeric-first-cells.txt"_s << QStringList{u"12a"_s, u"mixed"_s, u"header"_s}
        << Rows{{u"\u0661\u0662"_s, u"arabic"_s, u"row"_s},
                {u"\u00b2"_s, u"super"_s, u"row"_s},
                {u"\u216b"_s, u"roman"_s, u"row"_s},
                {u"\U0001D7CF\U0001D7D0"_s, u"math"_s, u"row"_s}};

    // A LIST CLIENTS capture whose columns are one character wider than their longest entry:
    // the longest entry of a column is followed by a single space, so that line alone does not
    // show the boundary. Here every column has a shorter entry somewhere, and the merge of all
    // lines finds every column.
    QTest::newRow("captured listing")
        << u"list-clients.txt"_s << capturedTitles
        << Rows{{u"1"_s, u"Admin"_s, u"FMS-HOST (127.0.0.1)"_s, u"fmapp"_s, u"2024-03-05 08:02:11"_s},
                {u"14"_s, u"anna.berg"_s, u"Anna's MacBook Pro (10.0.4.21)"_s, u"fmapp"_s,
                 u"2024-03-05 08:47:55"_s},
                {u"305"_s, u"J\u00fcrgen M\u00fcller"_s, u"iMac-Buchhaltung (10.0.4.37)"_s, u"fmapp"_s,
                 u"2024-03-05 09:13:02"_s},
                {u"1204"_s, u"Web Publishing"_s, u"WebDirect (10.0.4.2)"_s, u"fmwebdirect"_s,
                 u"2024-03-05 09:20:40"_s}};
    // The same layout with one client whose user name is as long as its title: no line has two
    // spaces before "Computer Name", so those two columns merge. The client is still one row.
    QTest::newRow("captured layout, one client, two columns merge")
        << u"list-clients-one.txt"_s
        << QStringList{u"Client ID"_s, u"User Name Computer Name"_s, u"Ext Privilege"_s, u"Connect Time"_s}
        << Rows{
               {u"7"_s, u"Anna Berg Anna's MacBook Pro (10.0.4.21)"_s, u"fmapp"_s, u"2024-03-05 08:47:55"_s}};
    // With no client at all, the header is the only line and has single spaces only.
    QTest::newRow("captured layout, no clients, one title")
        << u"list-clients-none.txt"_s
        << QStringList{u"Client ID User Name Computer Name Ext Privilege Connect Time"_s} << Rows();
}

void TestClientTableParser::parseClientTable()
{
    QFETCH(QString, file);
    QFETCH(QStringList, header);
    QFETCH(Rows, rows);

    const ClientTable table = ClientTableParser::parseClientTable(fixture(file));
    // A wrong column break tends to show in the titles first. A failed QCOMPARE leaves the slot,
    // so the rows are then not compared.
    QCOMPARE(table.header, header);
    QCOMPARE(table.rows, rows);
}

void TestClientTableParser::parseFileCount_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");

    // Paths and names in any letter case, a line naming the extension twice once; titles and
    // other file types not at all.
    QTest::newRow("listing") << u"list-files.txt"_s << 4;
    QTest::newRow("empty output") << u"empty.txt"_s << 0;
    QTest::newRow("blank lines only") << u"blank.txt"_s << 0;
    // Counting goes by file extension and not by lines, so the rows of a client listing add
    // nothing.
    QTest::newRow("a client table") << u"list-clients.txt"_s << 0;
}

void TestClientTableParser::parseFileCount()
{
    QFETCH(QString, file);
    QFETCH(int, count);
    QCOMPARE(ClientTableParser::parseFileCount(fixture(file)), count);
}

QTEST_GUILESS_MAIN(TestClientTableParser)
#include "tst_clienttableparser.moc"
