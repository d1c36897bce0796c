// Reading LIST FILES -s: the table from outputs kept in tests/data/files, and what a row says about
// its database.

#include "ClientTableParser.h"
#include "DatabaseTable.h"
#include "TestSupport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Rows = QList<QStringList>;
using State = DatabaseTable::State;

// The state column of readsRows_data() carries this enum to QFETCH through Qt's meta-type system.
// The macro specialises a Qt template, so it has to stay outside the anonymous namespace below.
Q_DECLARE_METATYPE(DatabaseTable::State)

namespace {

// Names are relative to the "files" folder of the test data, so a name that starts with ".."
// reaches a neighbouring folder. The bytes are decoded as UTF-8, which the accented "Café.fmp12"
// depends on.
QString fixture(const QString& name)
{
    return QString::fromUtf8(TestSupport::testData(u"files/"_s + name));
}

} // namespace

// The first test turns whole outputs into a header and rows; the second looks up single values in
// rows written out by hand, so the lookups are checked without the parser.
class TestDatabaseTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds a data function by name, the test's name plus "_data", and runs the test once
    // for each row it adds. Renaming one of a pair means renaming the other.
    void parsesListings_data();
    void parsesListings();
    void readsRows_data();
    void readsRows();
};

// The header and rows columns hold the exact cells expected, with an empty cell kept as an empty
// string so that the cells after it stay under their titles. isTable is a column of its own
// because output that is no listing still comes back as a header and perhaps rows.
void TestDatabaseTable::parsesListings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("isTable");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<Rows>("rows");

    // Values with single spaces inside, a path with spaces, an empty cell, and a size that fills its
    // column so only one space follows it on that line.
    QTest::newRow("with IDs") << u"list-files-stats.txt"_s << true
                              << QStringList{u"ID"_s,          u"File"_s,   u"Clients"_s,
                                             u"Size"_s,        u"Status"_s, u"Enabled Extended Privileges"_s,
                                             u"Is Encrypted"_s}
                              << Rows{{u"1"_s, u"Sample.fmp12"_s, u"2"_s, u"4,194,304"_s, u"Normal"_s,
                                       u"fmapp fmwebdirect"_s, u"No"_s},
                                      {u"2"_s, u"Invoices.fmp12"_s, u"0"_s, u"1,048,576"_s, u"Closed"_s,
                                       QString(), u"No"_s},
                                      {u"3"_s, u"Sales Report 2024.fmp12"_s, u"12"_s, u"98,566,144"_s,
                                       u"Paused"_s, u"fmapp fmxdbc fmrest"_s, u"Yes"_s},
                                      {u"4"_s, u"Secure/Human Resources.fmp12"_s, u"1"_s, u"688,128"_s,
                                       u"NORMAL"_s, u"fmapp"_s, u"Yes"_s}};
    // Rows whose first cell is a file name, not a number, are rows all the same.
    QTest::newRow("no ID column") << u"list-files-no-id.txt"_s << true
                                  << QStringList{u"File"_s, u"Clients"_s, u"Size"_s, u"Status"_s}
                                  << Rows{{u"Archive/Old Orders 2019.fmp12"_s, u"0"_s, u"524288"_s,
                                           u"closed"_s},
                                          {u"Contacts.fmp12"_s, u"3"_s, u"2097152"_s, u"Normal"_s}};
    // Every column as wide as its longest entry plus one, as the tool pads them: a single space
    // between titles, between states of six letters and the privileges, between IDs and names.
    QTest::newRow("one space apart") << u"list-files-one-space.txt"_s << true
                                     << QStringList{u"ID"_s,       u"File"_s,
                                                    u"Clients"_s,  u"Size"_s,
                                                    u"Status"_s,   u"Enabled Extended Privileges"_s,
                                                    u"Encrypted"_s}
                                     << Rows{{u"10"_s, u"Sample.fmp12"_s, u"2"_s, u"4194304"_s, u"Normal"_s,
                                              u"fmapp fmwebdirect"_s, u"No"_s},
                                             {u"11"_s, u"Invoices.fmp12"_s, u"0"_s, u"1048576"_s, u"Paused"_s,
                                              QString(), u"No"_s},
                                             {u"12"_s, u"Sales Report 2024.fmp12"_s, u"12"_s, u"98566144"_s,
                                              u"Closed"_s, u"fmapp fmxdbc fmrest"_s, u"Yes"_s},
                                             {u"13"_s, u"Human Resources.fmp12"_s, u"1"_s, u"688128"_s,
                                              u"Normal"_s, u"fmapp"_s, u"Yes"_s}};
    // Titles in other cases, an accented name, and a column the program does not know right after
    // a known one.
    QTest::newRow("one space apart, other cases")
        << u"list-files-one-space-lower.txt"_s << true
        << QStringList{u"id"_s,     u"file"_s,   u"clients"_s,
                       u"size"_s,   u"STATUS"_s, u"enabled extended privileges"_s,
                       u"Remarks"_s}
        << Rows{{u"1"_s, u"Café.fmp12"_s, u"2"_s, u"4194304"_s, u"Normal"_s, u"fmapp"_s, u"Nightly"_s},
                {u"2"_s, u"Orders.fmp12"_s, u"0"_s, u"1048576"_s, u"Closed"_s, QString(), u"Moved"_s}};
    // The first line is taken as the header whatever it says, so the message becomes the only
    // title and there are no rows.
    QTest::newRow("an error instead of a table")
        << u"list-files-error.txt"_s << false << QStringList{u"Error: 10502 (Host unreachable)"_s} << Rows();
    // The first path becomes the header and only the second is a row, so the rows alone do not
    // give every path. The single spaces inside the paths split nothing.
    QTest::newRow("plain paths of an older version")
        << u"list-files-paths.txt"_s << false
        << QStringList{u"filelinux:/opt/FileMaker/FileMaker Server/Data/Databases/Sample.fmp12"_s}
        << Rows{{u"filelinux:/opt/FileMaker/FileMaker Server/Data/Databases/Sales Report 2024.fmp12"_s}};
    // No output gives an empty header, and that does not count as a table either.
    QTest::newRow("nothing") << u"../clients/empty.txt"_s << false << QStringList() << Rows();
}

void TestDatabaseTable::parsesListings()
{
    QFETCH(QString, file);
    QFETCH(bool, isTable);
    QFETCH(QStringList, header);
    QFETCH(Rows, rows);

    // Where one space separates the titles, the gaps alone cannot show that "Status" ends before
    // "Enabled Extended Privileges", which has single spaces of its own. The known titles are
    // passed in to settle such cases.
    const ClientTable table =
        ClientTableParser::parseHeadedTable(fixture(file), DatabaseTable::knownTitles());
    QCOMPARE(table.header, header);
    QCOMPARE(table.rows, rows);
    // The decision rests on the titles alone: a listing without an ID column passes, an error
    // message in the header's place does not.
    QCOMPARE(DatabaseTable::isDatabaseTable(table.header), isTable);
}

// The reference is the ID where the row has one and the file name otherwise. A state that is
// missing or not recognised is expected as unknown, never as the nearest known one.
void TestDatabaseTable::readsRows_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<State>("state");

    const QStringList full{u"ID"_s, u"File"_s, u"Status"_s};
    QTest::newRow("named by ID") << full << QStringList{u"3"_s, u"Sales Report.fmp12"_s, u"Normal"_s}
                                 << u"3"_s << u"Sales Report.fmp12"_s << State::normal;
    // Neither the titles nor the state depend on case: "FILE" is still the file column and
    // "pAuSeD" is paused.
    QTest::newRow("titles and states in other cases")
        << QStringList{u"id"_s, u"FILE"_s, u"status"_s} << QStringList{u"7"_s, u"A.fmp12"_s, u"pAuSeD"_s}
        << u"7"_s << u"A.fmp12"_s << State::paused;
    QTest::newRow("empty ID: the file name") << full << QStringList{QString(), u"B.fmp12"_s, u"CLOSED"_s}
                                             << u"B.fmp12"_s << u"B.fmp12"_s << State::closed;
    // The leading hyphen stays in both the reference and the file name; nothing is escaped or cut
    // here.
    QTest::newRow("no ID column") << QStringList{u"File"_s, u"Status"_s}
                                  << QStringList{u"-x.fmp12"_s, u"Closed"_s} << u"-x.fmp12"_s << u"-x.fmp12"_s
                                  << State::closed;
    // "Closing" must not be taken for closed because the two words begin alike.
    QTest::newRow("state in transition") << full << QStringList{u"1"_s, u"C.fmp12"_s, u"Closing"_s} << u"1"_s
                                         << u"C.fmp12"_s << State::unknown;
    QTest::newRow("no Status column") << QStringList{u"ID"_s, u"File"_s} << QStringList{u"1"_s, u"C.fmp12"_s}
                                      << u"1"_s << u"C.fmp12"_s << State::unknown;
    // One cell under three titles: the ID is "5", the file name falls back to that same cell, and
    // the state is unknown. A row shorter than its header must not be indexed past its end.
    QTest::newRow("short row") << full << QStringList{u"5"_s} << u"5"_s << u"5"_s << State::unknown;
}

void TestDatabaseTable::readsRows()
{
    QFETCH(QStringList, columns);
    QFETCH(QStringList, row);
    QFETCH(QString, reference);
    QFETCH(QString, fileName);
    QFETCH(State, state);
    // Cells are found by the position of their title, so the columns and the row handed over must
    // belong to the same listing.
    QCOMPARE(DatabaseTable::reference(columns, row), reference);
    QCOMPARE(DatabaseTable::fileName(columns, row), fileName);
    QCOMPARE(DatabaseTable::state(columns, row), state);
}

QTEST_GUILESS_MAIN(TestDatabaseTable)
#include "tst_databasetable.moc"
