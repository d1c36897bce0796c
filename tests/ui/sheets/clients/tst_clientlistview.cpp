// The client list: the sort rule, the table model's in-place updates, and the sheet driven for real
// over a controller whose fmsadmin is a recording stand-in.

#include "AppDelegate.h"
#include "ClientColumns.h"
#include "ClientListTexts.h"
#include "ClientListView.h"
#include "ClientSort.h"
#include "ClientTableModel.h"
#include "ConfirmationAlert.h"
#include "ServerController.h"
#include "TestSupport.h"
#include "UiStandIns.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Lets QTest carry a ClientSortOrder in a data column, as togglesTheSortOrder does. It has to
// stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(ClientSortOrder)

namespace {

using Rows = QList<QStringList>;

// The IDs come as 2, 10, 1, which is neither ascending nor descending by value, so a sort by ID
// shows either way. The cells start where their titles start, at 0, 12 and 26.
const QString clientTable = u"Client ID   User Name     Computer Name\n"
                            "2           Zoë Brandt    Front Desk iMac\n"
                            "10          sam           Warehouse-PC\n"
                            "1           Émile         Laptop 7\n"_s;

int settle()
{
    // The longest wait for an answer from the controller, stretched by the same scale as the other
    // test timeouts.
    return TestSupport::scaledTimeout(5000);
}

// One value per row, for the sort tables.
Rows column(const QStringList& values)
{
    // Builds rows with one cell, so a sort on column 0 has nothing else to go by.
    Rows rows;
    for (const QString& value : values)
        rows.append(QStringList{value});
    return rows;
}

QStringList firstCells(const Rows& rows)
{
    // The first cell is the client ID in the listings, so this list tells which clients are there
    // and in what order. value() gives an empty text for a row without cells.
    QStringList cells;
    for (const QStringList& row : rows)
        cells.append(row.value(0));
    return cells;
}

// The titles of a long listing, as the tool prints them with its widest option.
const QStringList wideTitles{u"Client ID"_s,        u"User Name"_s,    u"Computer Name"_s, u"Ext Privilege"_s,
                             u"IP Address"_s,       u"MAC Address"_s,  u"Connect Time"_s,  u"Duration"_s,
                             u"App Version"_s,      u"App Language"_s, u"User Account"_s,  u"Account Type"_s,
                             u"Operating System"_s, u"Files"_s};

// `titles` over one client, 7, in columns as wide as their titles, two spaces apart.
QString oneClientListing(const QStringList& titles)
{
    // The ID is padded to its title's width and the other cells are runs of "x" as long as their
    // titles, so both lines break into columns at the same places.
    QStringList cells{u"7"_s.leftJustified(titles.value(0).size())};
    for (qsizetype i = 1; i < titles.size(); ++i)
        cells << QString(titles.at(i).size(), u'x');
    return titles.join(u"  "_s) + u'\n' + cells.join(u"  "_s) + u'\n';
}

// The titles of the columns the sheet shows, left to right.
QStringList shownTitles(const ClientListView& view)
{
    // The walk stops before the action column, which follows the last title and has none of its
    // own to report.
    QStringList titles;
    const QHeaderView* header = view.table()->horizontalHeader();
    for (int column = 0; column < view.model()->actionColumn(); ++column) {
        if (!header->isSectionHidden(column))
            titles.append(view.model()->columns().at(column));
    }
    return titles;
}

// What the platform sends a focused widget for the Menu key.
void pressMenuKey(QWidget* widget)
{
    // sendEvent() delivers the event before it returns, so a caller can ask for the menu on the
    // next line. The event may live on the stack for the same reason.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4), widget->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(widget, &event);
}

// The menu entry named `name`, as a screen reader finds it.
QAccessibleInterface* menuEntry(QMenu* menu, const QString& name)
{
    // A menu without an accessible interface gives nullptr, just as an unknown name does. Of
    // entries with the same name the first is returned.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (root->child(i)->text(QAccessible::Name) == name)
            return root->child(i);
    }
    return nullptr;
}

// The sheet over a window, on a controller whose server runs and whose fmsadmin lists `table`.
struct Sheet {
    UiStandIns standIns;
    std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
    ServerController& controller = delegate->controller();
    QWidget window;
    // Owned by the window as its child, so it is not deleted here.
    ClientListView* view = nullptr;

    explicit Sheet(const QString& table)
    {
        // Replies, process state and user name are in place before the sheet exists, so its first
        // listing already finds a running server and this table.
        standIns.tools().setReply(u"LIST_CLIENTS"_s, table);
        standIns.setProcesses(ServerStatus::running);
        controller.setUsername(u"admin"_s);
        // The store's answer, as a moment after start: until then the listing waits for the password.
        controller.loadPassword();
        (void)QTest::qWaitFor(
            [this] { return controller.isPasswordKnown() || controller.passwordStoreFailed(); }, settle());
        window.resize(460, 600);
        window.show();
        view = new ClientListView(controller, &window);
        // open() shows the sheet modally and returns at once, where exec() would block until it is
        // closed.
        view->open();
    }

    // Lists the clients again and waits for the answer.
    bool listAgain()
    {
        // Goes through the status refresh, not the sheet's own button, so with auto-refresh
        // switched off the clients are left as they were. False means that the fetch was still
        // running at the timeout.
        controller.refreshStatus();
        return QTest::qWaitFor([this] { return !controller.isFetchingClientCount(); }, settle());
    }

    ClientTableModel& model() const { return *view->model(); }
    QTableView& table() const { return *view->table(); }
    // Counts the calls that were really made to the tool, which tells a new listing from an
    // unchanged table.
    int listings() { return int(callsOf(u"LIST"_s).size()); }
    // Filters by the first argument and keeps the order of the calls, so first() is the earliest
    // one.
    QList<QStringList> callsOf(const QString& verb)
    {
        QList<QStringList> calls;
        for (const QStringList& call : standIns.tools().fmsadminCalls()) {
            if (call.value(0) == verb)
                calls.append(call);
        }
        return calls;
    }
    // The row as displayed, since the sorted order is the model's row order. It changes with each
    // sort or listing and is -1 for a client that is not there, so it is looked up anew for each
    // use.
    int rowOf(const QString& id) const { return int(firstCells(model().sortedClients()).indexOf(id)); }
    void clickDisconnect(const QString& id) const
    {
        // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not
        // to the table. The row has to be scrolled into view for the click to hit it.
        const QRect cell = table().visualRect(model().index(rowOf(id), model().actionColumn()));
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, cell.center());
    }
    void clickHeader(int section) const
    {
        QHeaderView* header = table().horizontalHeader();
        // 8 pixels inside the section keeps the click off the edge, where the header would begin
        // to resize instead of sort.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 8, header->height() / 2));
    }
    QString sortSymbol(int section) const
    {
        // The name of the arrow drawn beside the title, and an empty text for a column the table
        // is not sorted by.
        return model().headerData(section, Qt::Horizontal, ClientTableModel::SortSymbolRole).toString();
    }
};

} // namespace

class TestClientListView : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    void initTestCase() { useTestApplicationSettings(m_settingsDir); }
    // The sheet remembers its size and its columns, and several tests expect the defaults, so the
    // settings start afresh for each of them.
    void init() { resetTestSettings(); }

    void readsDecimalNumbers_data()
    {
        // The whole text has to be a plain decimal number: an optional sign, digits with a point
        // anywhere among them, an optional exponent. Spaces are not trimmed, and whatever fails
        // gives no value and is then sorted as text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("number");
        QTest::newRow("integer") << u"12"_s << std::optional<double>(12);
        QTest::newRow("signed fraction") << u"-3.5"_s << std::optional<double>(-3.5);
        QTest::newRow("plus sign") << u"+4"_s << std::optional<double>(4);
        QTest::newRow("leading point") << u".5"_s << std::optional<double>(0.5);
        QTest::newRow("trailing point") << u"5."_s << std::optional<double>(5);
        QTest::newRow("exponent") << u"1e3"_s << std::optional<double>(1000);
        QTest::newRow("empty") << QString() << std::optional<double>();
        QTest::newRow("leading space") << u" 1"_s << std::optional<double>();
        QTest::newRow("trailing space") << u"1 "_s << std::optional<double>();
        QTest::newRow("infinity word") << u"inf"_s << std::optional<double>();
        QTest::newRow("not a number word") << u"nan"_s << std::optional<double>();
        QTest::newRow("hexadecimal") << u"0x10"_s << std::optional<double>();
        QTest::newRow("bare exponent") << u"1e"_s << std::optional<double>();
        // The point is the one decimal sign accepted, whatever the user's locale writes.
        QTest::newRow("decimal comma") << u"1,5"_s << std::optional<double>();
        QTest::newRow("version") << u"1.2.3"_s << std::optional<double>();
        QTest::newRow("name") << u"sam"_s << std::optional<double>();
    }
    void readsDecimalNumbers()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, number);
        QCOMPARE(decimalNumber(text), number);
    }

    void sortsPairByPair_data()
    {
        // Two values that are both numbers are compared by value. Any other pair is compared as
        // text, ignoring case and taking runs of digits as numbers.
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("client IDs by value")
            << QStringList{u"2"_s, u"10"_s, u"1"_s} << true << QStringList{u"1"_s, u"2"_s, u"10"_s};
        QTest::newRow("client IDs descending")
            << QStringList{u"2"_s, u"10"_s, u"1"_s} << false << QStringList{u"10"_s, u"2"_s, u"1"_s};
        // 1.10 is 1.1 and so below 1.5, though as text with whole numbers in it 5 would come
        // before 10. 1e3 is 1000 and follows 999. "x" is not a number and comes after the digits
        // as text.
        QTest::newRow("numbers that text order gets wrong")
            << QStringList{u"1.5"_s, u"1.10"_s, u"x"_s, u"999"_s, u"1e3"_s} << true
            << QStringList{u"1.10"_s, u"1.5"_s, u"999"_s, u"1e3"_s, u"x"_s};
        // Plain text order would put file10 before File2, because 1 comes before 2.
        QTest::newRow("names with numbers in them")
            << QStringList{u"file10"_s, u"File2"_s, u"file1"_s} << true
            << QStringList{u"file1"_s, u"File2"_s, u"file10"_s};
        // É is ordered with e, so the second letters decide between Émile and eve. By character
        // code É would come after Z.
        QTest::newRow("accented names") << QStringList{u"Zoë"_s, u"eve"_s, u"Émile"_s} << true
                                        << QStringList{u"Émile"_s, u"eve"_s, u"Zoë"_s};
        // "A" and "a" are equal to the comparison, and so are "b" and "B". Each pair keeps the
        // order it had in the listing, so equal rows do not swap places.
        QTest::newRow("case ignored, ties keep the listing's order")
            << QStringList{u"b"_s, u"A"_s, u"a"_s, u"B"_s} << true
            << QStringList{u"A"_s, u"a"_s, u"b"_s, u"B"_s};
        // 5 and 3 are compared as numbers, but the empty value has none, so it meets both as text
        // and comes first.
        QTest::newRow("empty value is text, not a number")
            << QStringList{u"5"_s, QString(), u"3"_s} << true << QStringList{QString(), u"3"_s, u"5"_s};
    }
    void sortsPairByPair()
    {
        QFETCH(QStringList, values);
        QFETCH(bool, ascending);
        QFETCH(QStringList, expected);
        QCOMPARE(firstCells(sortedClients(column(values), {0, ascending})), expected);
        // Without a sort column the listing's order stands.
        QCOMPARE(firstCells(sortedClients(column(values), {})), values);
    }

    void sortsShortRowsAsEmpty()
    {
        // Row 2 has no second cell, which counts as empty text: it comes before "a" of row 3 and
        // "b" of row 1.
        const Rows rows{{u"1"_s, u"b"_s}, {u"2"_s}, {u"3"_s, u"a"_s}};
        QCOMPARE(firstCells(sortedClients(rows, {1, true})), (QStringList{u"2"_s, u"3"_s, u"1"_s}));
        QCOMPARE(cellValue(rows.at(1), 1), QString());
    }

    void survivesAComparisonThatIsNotTransitive()
    {
        // 1.10 < 1.5 as numbers, 1.5 < 1.7x and 1.7x < 1.10 as text: a cycle. Any order will do, as
        // long as every row is kept once and the same input gives the same order.
        const Rows rows = column({u"1.5"_s, u"1.10"_s, u"1.7x"_s, u"1.5"_s, u"1.10"_s, u"1.7x"_s});
        // std::sort requires a consistent order and has undefined behaviour without one, so the
        // sort behind this must cope with a comparison that runs in a circle.
        const Rows sorted = sortedClients(rows, {0, true});
        QStringList before = firstCells(rows);
        QStringList after = firstCells(sorted);
        // The two lists are put in plain text order only to compare their contents: equal means
        // that no row was lost or doubled.
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        QCOMPARE(after, before);
        // The list is sorted again at every refresh; an order that varied for the same input would
        // make rows jump about.
        QCOMPARE(sortedClients(rows, {0, true}), sorted);
    }

    void togglesTheSortOrder_data()
    {
        QTest::addColumn<ClientSortOrder>("before");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<ClientSortOrder>("after");
        // There is no third click back to the listing's order: the same column swaps between
        // ascending and descending, and a newly clicked column starts ascending whatever the last
        // direction was.
        QTest::newRow("first click") << ClientSortOrder{} << 0 << ClientSortOrder{0, true};
        QTest::newRow("again") << ClientSortOrder{0, true} << 0 << ClientSortOrder{0, false};
        QTest::newRow("and again") << ClientSortOrder{0, false} << 0 << ClientSortOrder{0, true};
        QTest::newRow("another column") << ClientSortOrder{0, false} << 2 << ClientSortOrder{2, true};
    }
    void togglesTheSortOrder()
    {
        QFETCH(ClientSortOrder, before);
        QFETCH(int, clicked);
        QFETCH(ClientSortOrder, after);
        QVERIFY(toggleSort(before, clicked) == after);
    }

    void namesTheClient_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("title");
        const QStringList columns{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s};
        QTest::newRow("user name") << columns << QStringList{u"7"_s, u"Zoë"_s, u"iMac"_s}
                                   << u"Disconnect Zoë"_s << u"Disconnect Zoë?\n(Client ID 7)"_s;
        QTest::newRow("empty user name")
            << columns << QStringList{u"7"_s, QString(), u"iMac"_s} << u"Disconnect this client"_s
            << u"Disconnect this client?\n(Client ID 7)"_s;
        QTest::newRow("short row") << columns << QStringList{u"8"_s} << u"Disconnect this client"_s
                                   << u"Disconnect this client?\n(Client ID 8)"_s;
        // The title has to be exactly "User Name". In lower case it is not taken for the name
        // column, so "sam" is not used and the wording falls back to the ID.
        QTest::newRow("no user name column")
            << QStringList{u"Client ID"_s, u"user name"_s} << QStringList{u"9"_s, u"sam"_s}
            << u"Disconnect this client"_s << u"Disconnect this client?\n(Client ID 9)"_s;
    }
    void namesTheClient()
    {
        QFETCH(QStringList, columns);
        QFETCH(QStringList, row);
        QFETCH(QString, help);
        QFETCH(QString, title);
        QCOMPARE(ClientListTexts::disconnectHelp(columns, row), help);
        QCOMPARE(ClientListTexts::disconnectAlertTitle(columns, row), title);
        // With no client to ask about, the title is the general one, without an ID.
        QCOMPARE(ClientListTexts::disconnectAlertTitle(columns, std::nullopt), u"Disconnect Client?"_s);
    }

    void modelUpdatesRowsInPlace()
    {
        ClientTableModel model;
        // Follows the model's signals and fails the test when they do not agree with its rows, for
        // example a row count that changes without an insertion.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList columns{u"Client ID"_s, u"User Name"_s};
        model.setTable(columns, {{u"2"_s, u"bo"_s}, {u"10"_s, u"al"_s}, {u"1"_s, u"cy"_s}, {u"4"_s}});
        // Two titles and the action column behind them.
        QCOMPARE(model.columnCount(), 3);
        model.toggleSort(0);
        QCOMPARE(firstCells(model.sortedClients()), (QStringList{u"1"_s, u"2"_s, u"4"_s, u"10"_s}));
        QCOMPARE(model.index(2, 1).data().toString(), QString()); // the short row's missing cell
        // The name cell of client 10, in the last of the four rows. Views keep selection and
        // current cell in persistent indexes like this one, so what happens to it here happens to
        // a selection.
        const QPersistentModelIndex ten = model.index(3, 1);

        // The spies are created after the first table and the first sort, so their counts start
        // with the next update.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // 2 leaves, 7 arrives, 10 changes its name.
        model.setTable(columns, {{u"10"_s, u"alma"_s}, {u"7"_s, u"di"_s}, {u"1"_s, u"cy"_s}, {u"4"_s}});
        QCOMPARE(resets.size(), 0);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(inserted.size(), 1);
        // Client 10's new name is the one cell that differs among the clients that stay, so one
        // dataChanged is enough.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(firstCells(model.sortedClients()), (QStringList{u"1"_s, u"4"_s, u"7"_s, u"10"_s}));
        QVERIFY(ten.isValid());
        QCOMPARE(ten.data().toString(), u"alma"_s);
        // Still row 3: client 2 has left and client 7 has arrived, both above client 10.
        QCOMPARE(ten.row(), 3);

        // A listing that only repeats itself changes nothing.
        changed.clear();
        // Without a signal the views do not repaint, which matters for a list that is read again
        // every few seconds.
        model.setTable(columns, {{u"10"_s, u"alma"_s}, {u"7"_s, u"di"_s}, {u"1"_s, u"cy"_s}, {u"4"_s}});
        QCOMPARE(changed.size(), 0);

        // Sorted by name, a renamed client moves; the index follows it.
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        // By name the order is 4 with its missing name, then alma, cy and di, so client 10 stands
        // second.
        model.toggleSort(1);
        QCOMPARE(firstCells(model.sortedClients()), (QStringList{u"4"_s, u"10"_s, u"1"_s, u"7"_s}));
        model.setTable(columns, {{u"10"_s, u"zed"_s}, {u"7"_s, u"di"_s}, {u"1"_s, u"cy"_s}, {u"4"_s}});
        QCOMPARE(firstCells(model.sortedClients()), (QStringList{u"4"_s, u"1"_s, u"7"_s, u"10"_s}));
        // One layout change comes from the click on the column, the other from "alma" becoming
        // "zed", which moves client 10 from second to last place.
        QCOMPARE(layouts.size(), 2);
        QCOMPARE(ten.data().toString(), u"zed"_s);
        QCOMPARE(model.index(ten.row(), 0).data().toString(), u"10"_s);
        QCOMPARE(resets.size(), 0);

        // Another shape of table starts over.
        model.setTable({u"Client ID"_s}, {{u"3"_s}});
        // Other titles mean other columns, so rows cannot be matched to the old table and a reset
        // is the right signal. The count is one title plus the action column.
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.columnCount(), 2);
    }

    void modelReplacesScatteredClientsInOneGo_data()
    {
        QTest::addColumn<int>("arriving");
        // 20 of the 40 clients leave in each case, so the three rows cover a table that keeps its
        // size, one that grows to 47 and one that shrinks to 29.
        QTest::newRow("as many arrive as leave") << 20;
        QTest::newRow("more arrive") << 27;
        QTest::newRow("fewer arrive") << 9;
    }
    void modelReplacesScatteredClientsInOneGo()
    {
        QFETCH(int, arriving);
        ClientTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTableView view;
        view.setModel(&model);
        // Whole rows are selected, as selectedRows() below reports only rows that are selected
        // across all their columns.
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        const QStringList columns{u"Client ID"_s, u"User Name"_s};
        // 40 clients sorted by name; every other one leaves, others arrive between those that stay.
        Rows before;
        // IDs run from 100 to 139 and names from "user 00" to "user 39", so the number in the name
        // is the ID less 100.
        for (int i = 0; i < 40; ++i)
            before.append({QString::number(100 + i), u"user %1"_s.arg(i, 2, 10, QChar(u'0'))});
        model.setTable(columns, before);
        model.toggleSort(1);
        // Looks the client up in the current order at each call, as the rows shift with the
        // update.
        const auto rowOf = [&](const QString& id) {
            return int(firstCells(model.sortedClients()).indexOf(id));
        };
        // Odd IDs stay and even ones leave: 133 carries the selection, 105 stays under a new name,
        // and 104 goes.
        view.selectRow(rowOf(u"133"_s));
        const QPersistentModelIndex staying = model.index(rowOf(u"105"_s), 1);
        const QPersistentModelIndex leaving = model.index(rowOf(u"104"_s), 1);
        Rows after;
        // Starts at 1 and steps by 2, which keeps clients 101, 103 and so on up to 139.
        for (int i = 1; i < 40; i += 2)
            after.append(i == 5 ? QStringList{u"105"_s, u"user 05 renamed"_s} : before.at(i));
        // The new names take the even numbers, "user 00 new", "user 02 new", and so fall into the
        // gaps left behind. With 27 arrivals the numbers run up to 52, so the last ones land after
        // "user 39".
        for (int i = 0; i < arriving; ++i)
            after.append({QString::number(200 + i), u"user %1 new"_s.arg(2 * i, 2, 10, QChar(u'0'))});

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        model.setTable(columns, after);
        // However scattered the change, the views hear of it a bounded number of times.
        QCOMPARE(resets.size(), 0);
        // One signal per row would mean 20 removals here before the first arrival, and a view that
        // recalculates at each of them.
        QVERIFY2(removed.size() + inserted.size() + layouts.size() <= 3,
                 qPrintable(u"%1 removed, %2 inserted, %3 layouts"_s.arg(removed.size())
                                .arg(inserted.size())
                                .arg(layouts.size())));
        // However the rows were moved in place, the outcome has to equal a fresh sort of the new
        // listing.
        QCOMPARE(model.sortedClients(), sortedClients(after, {1, true}));
        QCOMPARE(model.rowCount(), int(after.size()));
        QVERIFY(staying.isValid());
        QCOMPARE(staying.data().toString(), u"user 05 renamed"_s);
        QCOMPARE(model.index(staying.row(), 0).data().toString(), u"105"_s);
        // The index of a client that has left becomes invalid and does not pass to whoever takes
        // over its row.
        QVERIFY(!leaving.isValid());
        const QModelIndexList selected = view.selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        // The selection follows the client, not the row number; otherwise Disconnect could act on
        // someone else after a refresh.
        QCOMPARE(selected.first().data().toString(), u"133"_s);
    }

    void modelMarksTheDisconnection()
    {
        ClientTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setTable({u"Client ID"_s, u"User Name"_s}, {{u"7"_s, u"Zoë"_s}, {u"8"_s}});
        // Reads what the action column tells its delegate to draw: an available button, a disabled
        // one, or progress.
        const auto state = [&model](int row) {
            return model.index(row, model.actionColumn())
                .data(ClientTableModel::ActionStateRole)
                .value<ClientTableModel::ActionState>();
        };
        QCOMPARE(state(0), ClientTableModel::ActionState::available);
        QCOMPARE(model.index(0, 2).data(Qt::ToolTipRole).toString(), u"Disconnect Zoë"_s);
        // Client 8 has no name cell yet, so the general wording stands in.
        QCOMPARE(model.index(1, 2).data(Qt::ToolTipRole).toString(), u"Disconnect this client"_s);
        // A name that looks like markup is shown as it is.
        model.setTable({u"Client ID"_s, u"User Name"_s}, {{u"7"_s, u"Zoë"_s}, {u"8"_s, u"<b>x</b>"_s}});
        // Qt renders a tooltip that looks like markup as rich text. The name is therefore escaped
        // and put in a paragraph that keeps its white space.
        QCOMPARE(model.index(1, 2).data(Qt::ToolTipRole).toString(),
                 u"<p style='white-space:pre'>Disconnect &lt;b&gt;x&lt;/b&gt;</p>"_s);
        // The accessible text is read out as plain text, so escaping it would add characters the
        // name does not have.
        QCOMPARE(model.index(1, 2).data(Qt::AccessibleTextRole).toString(), u"Disconnect <b>x</b>"_s);
        model.setDisconnectingClientID(u"8"_s);
        // While one disconnection runs, the other rows are disabled too, so a second one cannot be
        // started beside it.
        QCOMPARE(state(0), ClientTableModel::ActionState::disabled);
        QCOMPARE(state(1), ClientTableModel::ActionState::disconnecting);
        QVERIFY(!model.flags(model.index(0, 2)).testFlag(Qt::ItemIsEnabled));
        // No ID means that nothing is being disconnected, and the rows become available again.
        model.setDisconnectingClientID(std::nullopt);
        QCOMPARE(state(0), ClientTableModel::ActionState::available);
    }

    void showsNoTableWithoutClients()
    {
        Sheet sheet(u"Client ID   User Name\n"_s); // a header and no client
        QVERIFY(sheet.listAgain());
        // The titles are known although no client is, so the sheet has to go by the rows and not
        // by the columns when it chooses between label and table.
        QCOMPARE(sheet.controller.clientColumns().size(), 2);
        auto* empty = sheet.view->findChild<QLabel*>(u"noClientsLabel"_s);
        QTRY_VERIFY(empty->isVisible());
        QCOMPARE(empty->text(), u"No clients connected."_s);
        QVERIFY(!sheet.table().isVisible());
        QCOMPARE(sheet.view->findChild<QLabel*>(u"titleLabel"_s)->text(), u"Connected Clients"_s);
        // The size the sheet starts with while none has been stored.
        QCOMPARE(sheet.view->size(), QSize(580, 340));

        // The same open sheet must switch from the label to the table when a client turns up.
        sheet.standIns.tools().setReply(u"LIST_CLIENTS"_s, clientTable);
        QVERIFY(sheet.listAgain());
        QVERIFY(sheet.table().isVisible());
        QVERIFY(!empty->isVisible());
        QCOMPARE(sheet.model().rowCount(), 3);
        QCOMPARE(sheet.model().index(1, 1).data().toString(), u"sam"_s);
    }

    void sortsByHeaderClicks()
    {
        Sheet sheet(clientTable);
        QVERIFY(sheet.listAgain());
        // Before the first click the rows stand as the tool listed them, and no title carries an
        // arrow.
        QCOMPARE(firstCells(sheet.model().sortedClients()), (QStringList{u"2"_s, u"10"_s, u"1"_s}));
        QCOMPARE(sheet.sortSymbol(0), QString());

        sheet.clickHeader(0);
        QCOMPARE(firstCells(sheet.model().sortedClients()), (QStringList{u"1"_s, u"2"_s, u"10"_s}));
        QCOMPARE(sheet.sortSymbol(0), u"chevron.up"_s);
        sheet.clickHeader(0);
        QCOMPARE(firstCells(sheet.model().sortedClients()), (QStringList{u"10"_s, u"2"_s, u"1"_s}));
        QCOMPARE(sheet.sortSymbol(0), u"chevron.down"_s);
        sheet.clickHeader(1);
        // By name: Émile is 1, sam is 10, Zoë is 2. The new column starts ascending although the
        // last one was descending.
        QCOMPARE(firstCells(sheet.model().sortedClients()), (QStringList{u"1"_s, u"10"_s, u"2"_s}));
        QCOMPARE(sheet.sortSymbol(1), u"chevron.up"_s);
        QCOMPARE(sheet.sortSymbol(0), QString());
        // The disconnect column's header sorts nothing.
        sheet.clickHeader(sheet.model().actionColumn());
        // The click has to leave both the column and the direction as they were.
        QVERIFY(sheet.model().sortOrder() == (ClientSortOrder{1, true}));
    }

    void disconnectsAfterConfirmation_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("title");
        // The second table puts client 10 first and has no user names, so the question can name
        // that client by its ID only.
        QTest::newRow("named") << clientTable << u"Disconnect sam?\n(Client ID 10)"_s;
        QTest::newRow("no user name column")
            << u"Client ID   Computer Name\n10          Warehouse-PC\n2           iMac\n"_s
            << u"Disconnect this client?\n(Client ID 10)"_s;
    }
    void disconnectsAfterConfirmation()
    {
        QFETCH(QString, table);
        QFETCH(QString, title);
        Sheet sheet(table);
        QVERIFY(sheet.listAgain());

        // Cancel runs nothing.
        sheet.clickDisconnect(u"10"_s);
        // A QPointer becomes null when the alert is deleted, which is how the test sees below that
        // a dismissed alert does not linger.
        QPointer<ConfirmationAlert> alert = sheet.view->confirmationAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), title);
        QCOMPARE(alert->informativeText(), u"This immediately disconnects the client from the server."_s);
        QCOMPARE(alert->destructiveButton()->text(), u"Disconnect"_s);
        // The client is remembered as a whole row while the question is open, so the answer does
        // not depend on where the row stands by then.
        QCOMPARE(sheet.view->clientPendingDisconnect().value_or(QStringList()).value(0), u"10"_s);
        alert->cancelButton()->click();
        // The pending client is cleared with the click itself, not when the alert is finally
        // deleted.
        QVERIFY(!sheet.view->clientPendingDisconnect());
        QTRY_VERIFY(!alert);

        // Disconnect runs it once; meanwhile the row shows progress and every button is disabled.
        sheet.standIns.tools().setReply(u"DISCONNECT_CLIENT"_s, {}, 0, 0.6);
        sheet.clickDisconnect(u"10"_s);
        alert = sheet.view->confirmationAlert();
        QVERIFY(alert);
        alert->destructiveButton()->click();
        // From here the controller's disconnectingClientID takes over; a client is either asked
        // about or being disconnected, not both.
        QVERIFY(!sheet.view->clientPendingDisconnect());
        QCOMPARE(sheet.controller.disconnectingClientID(), std::optional<QString>(u"10"_s));
        const QModelIndex busyCell = sheet.model().index(sheet.rowOf(u"10"_s), sheet.model().actionColumn());
        QVERIFY(sheet.table().indexWidget(busyCell));
        // The progress indicator is a widget set into the cell, so its object name tells it from
        // other widgets.
        QCOMPARE(sheet.table().indexWidget(busyCell)->objectName(), u"disconnectProgress"_s);
        const QModelIndex otherCell = sheet.model().index(sheet.rowOf(u"2"_s), sheet.model().actionColumn());
        QVERIFY(!sheet.model().flags(otherCell).testFlag(Qt::ItemIsEnabled));
        // The click goes to the cell of a disabled row and must not bring up the question.
        sheet.clickDisconnect(u"2"_s);
        QVERIFY(!sheet.view->confirmationAlert());

        QTRY_COMPARE_WITH_TIMEOUT(sheet.controller.disconnectingClientID(), std::nullopt, settle());
        QTRY_VERIFY(!sheet.table().indexWidget(
            sheet.model().index(sheet.rowOf(u"10"_s), sheet.model().actionColumn())));
        const QList<QStringList> calls = sheet.callsOf(u"DISCONNECT"_s);
        // One call in all: neither the cancelled question nor the click on the disabled row
        // reached the tool.
        QCOMPARE(calls.size(), 1);
        // The first three arguments identify the command; those that follow are not compared.
        QCOMPARE(calls.first().mid(0, 3), (QStringList{u"DISCONNECT"_s, u"CLIENT"_s, u"10"_s}));
        QCOMPARE(sheet.controller.log(), u"Client disconnected."_s);
    }

    void autoRefreshSwitchAndRefreshButton_data()
    {
        // A screen reader toggles the box through the accessibility interface and not with a
        // click, and both ways have to reach the controller.
        QTest::addColumn<bool>("accessibly");
        QTest::newRow("clicked") << false;
        QTest::newRow("accessibility toggle") << true;
    }
    void autoRefreshSwitchAndRefreshButton()
    {
        QFETCH(bool, accessibly);
        Sheet sheet(clientTable);
        QVERIFY(sheet.listAgain());
        auto* box = sheet.view->findChild<QCheckBox*>(u"autoRefreshBox"_s);
        QCOMPARE(box->text(), u"Auto-refresh"_s);
        QCOMPARE(box->toolTip(), u"Automatically refreshes the list every 5 seconds"_s);
        // Auto-refresh is on while nothing has been stored.
        QVERIFY(box->isChecked());

        if (accessibly)
            toggleAccessibly(box);
        else
            box->click();
        QVERIFY(!box->isChecked());
        QVERIFY(!sheet.controller.autoRefreshClients());
        const int listings = sheet.listings();
        // A fourth client in the reply makes a new listing visible: the table has 3 rows until the
        // clients are really read again.
        sheet.standIns.tools().setReply(u"LIST_CLIENTS"_s,
                                        clientTable + u"3           new           Kiosk\n"_s);
        QVERIFY(sheet.listAgain()); // the status refresh leaves the clients alone now
        QCOMPARE(sheet.model().rowCount(), 3);

        auto* refresh = sheet.view->findChild<QToolButton*>(u"refreshButton"_s);
        QCOMPARE(refresh->toolTip(), u"Refresh now"_s);
        // The button lists the clients even with auto-refresh off.
        refresh->click();
        QTRY_COMPARE_WITH_TIMEOUT(sheet.model().rowCount(), 4, settle());
        QVERIFY(sheet.listings() > listings);

        // Switched back on from elsewhere: the box follows without assigning anything itself.
        QSignalSpy assigned(&sheet.controller, &ServerController::autoRefreshClientsChanged);
        sheet.controller.setAutoRefreshClients(true);
        QVERIFY(box->isChecked());
        // The one signal comes from the assignment above. A second would mean that the box had
        // written the value back to the controller.
        QCOMPARE(assigned.size(), 1);
    }

    void refreshKeepsSortSelectionAndScrollPosition()
    {
        QString table = u"Client ID   User Name     Computer Name\n"_s;
        // The ID fills 12 characters and "user " with its number 14, so the cells line up with the
        // titles above them.
        for (int id = 1; id <= 60; ++id)
            table += QString::number(id).leftJustified(12) + u"user "_s +
                     QString::number(id).leftJustified(9) + u"Mac\n"_s;
        Sheet sheet(table);
        QVERIFY(sheet.listAgain());
        sheet.clickHeader(1);
        sheet.clickHeader(1); // user names, descending
        sheet.table().selectRow(sheet.rowOf(u"40"_s));
        QScrollBar* scroll = sheet.table().verticalScrollBar();
        // The scroll range exists only once the table has been laid out; before that the maximum
        // is 0 and half of it would prove nothing.
        QTRY_VERIFY(scroll->maximum() > 0);
        scroll->setValue(scroll->maximum() / 2);
        const int position = scroll->value();
        // A reset would throw away selection and scroll position, so the refresh has to manage
        // without one.
        QSignalSpy resets(&sheet.model(), &QAbstractItemModel::modelReset);

        // Another computer for client 40, a new client at the end of the order.
        sheet.standIns.tools().setReply(
            u"LIST_CLIENTS"_s, QString(table).replace(u"user 40       Mac"_s, u"user 40       PC "_s) +
                                   u"61          user 0        Mac\n"_s);
        sheet.view->findChild<QToolButton*>(u"refreshButton"_s)->click();
        QTRY_COMPARE_WITH_TIMEOUT(sheet.model().rowCount(), 61, settle());
        QCOMPARE(resets.size(), 0);
        QVERIFY(sheet.model().sortOrder() == (ClientSortOrder{1, false}));
        // "user 0" is last in descending order, so the new row goes in below the visible part and
        // the scroll position has no reason to move.
        QCOMPARE(sheet.model().sortedClients().last().value(0), u"61"_s);
        const QModelIndexList selected = sheet.table().selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().data().toString(), u"40"_s);
        // The selected row has to show the new computer name too: staying selected must not mean
        // staying as it was.
        QCOMPARE(sheet.model().index(selected.first().row(), 2).data().toString(), u"PC"_s);
        QCOMPARE(scroll->value(), position);
    }

    void columnsStartEqualAndCanBeWidened_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("three columns share the width")
            << QStringList{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s};
        QTest::newRow("fourteen columns scroll sideways")
            << QStringList{u"Client ID"_s,        u"User Name"_s,    u"Computer Name"_s, u"Ext Privilege"_s,
                           u"IP Address"_s,       u"MAC Address"_s,  u"Connect Time"_s,  u"Duration"_s,
                           u"App Version"_s,      u"App Language"_s, u"User Account"_s,  u"Account Type"_s,
                           u"Operating System"_s, u"Files"_s};
    }
    void columnsStartEqualAndCanBeWidened()
    {
        QFETCH(QStringList, titles);
        // Fixed-width columns two spaces apart, and one client with a long computer name.
        QStringList cells;
        // The cell in column 2 is much longer than its title, so equal column widths cannot have
        // come from the contents.
        for (int column = 0; column < titles.size(); ++column)
            cells.append(column == 2 ? u"Front-Desk-iMac-in-the-Main-Building"_s
                                     : u"7"_s + QString::number(column));
        QString header;
        QString line;
        for (int column = 0; column < titles.size(); ++column) {
            // Each column is as wide as the longer of title and cell, plus the two spaces the
            // listing uses to separate columns.
            const qsizetype width = qMax(titles.at(column).size(), cells.at(column).size()) + 2;
            header += titles.at(column).leftJustified(width);
            line += cells.at(column).leftJustified(width);
        }
        Sheet sheet(header + u'\n' + line + u'\n');
        QVERIFY(sheet.listAgain());
        QTRY_COMPARE(sheet.model().columnCount(), int(titles.size()) + 1);
        // Until the window is exposed the viewport may not have its final width, and the shares
        // are worked out from that width.
        QVERIFY(QTest::qWaitForWindowExposed(sheet.view));
        QHeaderView* heading = sheet.table().horizontalHeader();
        QScrollBar* sideways = sheet.table().horizontalScrollBar();

        // Equal shares among the columns shown to start with, the full texts in the tooltips.
        const int width = heading->sectionSize(0);
        for (int column = 0; column < titles.size(); ++column) {
            // Hidden sections report a width of 0, so only the shown ones can be compared.
            if (!heading->isSectionHidden(column))
                QCOMPARE(heading->sectionSize(column), width);
            QCOMPARE(sheet.model().headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(),
                     titles.at(column));
        }
        // The action column keeps a fixed 32 pixels and takes no part in the sharing.
        QCOMPARE(heading->sectionSize(int(titles.size())), 32);
        QCOMPARE(sheet.model().index(0, 2).data(Qt::ToolTipRole).toString(), cells.at(2));
        const int table = heading->length();
        const int viewport = sheet.table().viewport()->width();
        if (titles.size() == 3) {
            // Whole pixels do not always divide by three: 546 leave nothing over, 547 leave one
            // and 548 leave two. The table may therefore fall up to two pixels short but must not
            // overflow.
            QVERIFY2(table <= viewport && table > viewport - 3,
                     qPrintable(u"%1 of %2"_s.arg(table).arg(viewport)));
        } else {
            // Titles of a few characters can be read at once, within the insets; the rest is a
            // scroll away.
            QVERIFY(width - 12 >= heading->fontMetrics().horizontalAdvance(u"Client ID"_s));
            // Here the columns keep a readable width instead of shrinking to fit, so the table has
            // to scroll.
            QTRY_VERIFY(sideways->maximum() > 0);
        }

        // Dragging a title's edge widens that column alone; the table then scrolls sideways, and a
        // refresh keeps the width.
        const int edge = heading->sectionViewportPosition(2) + heading->sectionSize(2) - 1;
        const int y = heading->height() / 2;
        // The press lands on the last pixel of column 2, where the header takes hold of the edge.
        // The move has to come between press and release, as the width follows the pointer.
        QTest::mousePress(heading->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
        QTest::mouseMove(heading->viewport(), QPoint(edge + 150, y));
        QTest::mouseRelease(heading->viewport(), Qt::LeftButton, {}, QPoint(edge + 150, y));
        QCOMPARE(heading->sectionSize(2), width + 150);
        // The neighbour keeps its width: once a column has been dragged, the space is not shared
        // out again.
        QCOMPARE(heading->sectionSize(1), width);
        QTRY_VERIFY(sideways->maximum() > 0);
        QVERIFY(sheet.listAgain());
        QCOMPARE(heading->sectionSize(2), width + 150);
    }

    // With a listing wider than the sheet, Disconnect stays in view beside Send Message, acts on
    // the selected client after the same question, and the sheet can be made wider, its size kept.
    void theDisconnectCommandStaysInView()
    {
        const QStringList titles{u"Client ID"_s,        u"User Name"_s,    u"Computer Name"_s,
                                 u"Ext Privilege"_s,    u"IP Address"_s,   u"MAC Address"_s,
                                 u"Connect Time"_s,     u"Duration"_s,     u"App Version"_s,
                                 u"App Language"_s,     u"User Account"_s, u"Account Type"_s,
                                 u"Operating System"_s, u"Files"_s};
        QString table = titles.join(u"  "_s) + u'\n';
        QStringList cells{u"7"_s};
        for (qsizetype i = 1; i < titles.size(); ++i)
            cells << QString(titles.at(i).size(), u'x');
        table += cells.join(u"  "_s) + u'\n';
        Sheet sheet(table);
        QVERIFY(sheet.listAgain());
        // The selection below uses row 0, so the one client has to be listed first.
        QCOMPARE(sheet.model().rowCount(), 1);
        QPushButton* disconnect = sheet.view->disconnectButton();
        // Without a selected row the command has no client to act on.
        QVERIFY(!disconnect->isEnabled());
        sheet.table().selectRow(0);
        QVERIFY(disconnect->isEnabled());
        QVERIFY(disconnect->isVisible());
        // The button's rectangle is mapped to the sheet's coordinates, so being inside means it is
        // in view however far the table extends sideways.
        QVERIFY(
            sheet.view->rect().contains(QRect(disconnect->mapTo(sheet.view, QPoint()), disconnect->size())));
        disconnect->click();
        ConfirmationAlert* alert = sheet.view->confirmationAlert();
        QVERIFY(alert);
        alert->destructiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(sheet.callsOf(u"DISCONNECT"_s).size(), 1, settle());
        // The third argument is the client's ID, taken from the selected row.
        QCOMPARE(sheet.callsOf(u"DISCONNECT"_s).first().value(2), u"7"_s);

        const QSize wider = sheet.view->size() + QSize(300, 100);
        sheet.view->resize(wider);
        QCOMPARE(sheet.view->size(), wider);
        sheet.view->accept();
        // Building a second sheet is enough to read the stored size; it is not opened.
        ClientListView again(sheet.controller, &sheet.window);
        QCOMPARE(again.size(), wider);
    }

    void choosesTheVisibleColumns_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("visible");
        const QStringList plain{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s, u"Ext Privilege"_s,
                                u"Connect Time"_s};
        // With nothing chosen, the columns shown are those on a built-in list of titles; the rest,
        // such as the MAC address or the app version, start hidden.
        QTest::newRow("a long listing: the columns read first")
            << wideTitles << QStringList() << QStringList()
            << QStringList{u"Client ID"_s, u"User Name"_s,    u"Computer Name"_s, u"IP Address"_s,
                           u"Duration"_s,  u"User Account"_s, u"Files"_s};
        QTest::newRow("the short listing") << plain << QStringList() << QStringList()
                                           << QStringList{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s};
        // Titles are matched without regard to letter case or to how many spaces part the words.
        // "Account Name" and "File Name" are on the list as well, while "Type" is not.
        QTest::newRow("other letter case and spacing")
            << QStringList{u"CLIENT ID"_s,    u"user  name"_s, u"Ip Address"_s,
                           u"Account Name"_s, u"File Name"_s,  u"Type"_s}
            << QStringList() << QStringList()
            << QStringList{u"CLIENT ID"_s, u"user  name"_s, u"Ip Address"_s, u"Account Name"_s,
                           u"File Name"_s};
        // "Ext Privilege" is hidden by default and "Computer Name" shown, and the stored choice
        // turns both round. The columns keep the listing's order, not the order of choosing.
        QTest::newRow("the choice wins over the defaults")
            << plain << QStringList{u"Ext Privilege"_s} << QStringList{u"Computer Name"_s}
            << QStringList{u"Client ID"_s, u"User Name"_s, u"Ext Privilege"_s};
        QTest::newRow("the choice in another letter case")
            << plain << QStringList{u"ext privilege"_s} << QStringList{u"COMPUTER NAME"_s}
            << QStringList{u"Client ID"_s, u"User Name"_s, u"Ext Privilege"_s};
        // Titles are compared whole, so the choice of "Ext Privilege" does not bring up
        // "Privilege".
        QTest::newRow("a title neither chosen nor read first")
            << QStringList{u"Client ID"_s, u"Type"_s, u"Privilege"_s} << QStringList{u"Ext Privilege"_s}
            << QStringList() << QStringList{u"Client ID"_s};
        // Hiding the last visible columns would leave an empty table, so the defaults apply again,
        // even against the choice.
        QTest::newRow("all chosen away: the columns read first")
            << QStringList{u"Client ID"_s, u"User Name"_s, u"Type"_s} << QStringList()
            << QStringList{u"Client ID"_s, u"User Name"_s} << QStringList{u"Client ID"_s, u"User Name"_s};
        // Titles that are all unknown would leave nothing to show either, so the first column
        // stands in.
        QTest::newRow("none read first: the first")
            << QStringList{u"Column 1"_s, u"Column 2"_s} << QStringList() << QStringList()
            << QStringList{u"Column 1"_s};
        // Without titles there are no flags; a choice made earlier does not invent a column.
        QTest::newRow("no listing") << QStringList() << QStringList{u"Type"_s} << QStringList()
                                    << QStringList();
    }
    void choosesTheVisibleColumns()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, visible);
        const QList<bool> flags = ClientColumns::visibleColumns(titles, {shown, hidden});
        // One flag for each title, in the same order, which the lookup by position below relies
        // on.
        QCOMPARE(flags.size(), titles.size());
        QStringList seen;
        for (qsizetype column = 0; column < titles.size(); ++column) {
            if (flags.at(column))
                seen.append(titles.at(column));
        }
        QCOMPARE(seen, visible);
    }

    void aColumnIsEitherShownOrHidden()
    {
        ClientColumns::Choice choice{{u"Ext Privilege"_s}, {u"Computer Name"_s}};
        // Moving a title to one list takes it out of the other, even when the letter case differs,
        // and it is kept in the new spelling. After both calls the two titles have changed places.
        choice = ClientColumns::withColumn(choice, u"EXT PRIVILEGE"_s, false);
        choice = ClientColumns::withColumn(choice, u"computer name"_s, true);
        QVERIFY(choice == (ClientColumns::Choice{{u"computer name"_s}, {u"EXT PRIVILEGE"_s}}));
    }

    // Columns are chosen from the keyboard, the mouse and the accessibility interface, and the
    // next sheet shows the same.
    void choosesColumnsAndRemembersThem()
    {
        Sheet sheet(oneClientListing(wideTitles));
        QVERIFY(sheet.listAgain());
        QTRY_COMPARE(sheet.model().columnCount(), int(wideTitles.size()) + 1);
        // The key presses below need an active window, since the focus and the popup menu depend
        // on it.
        QVERIFY(QTest::qWaitForWindowActive(sheet.view));
        QHeaderView* header = sheet.table().horizontalHeader();
        QCOMPARE(shownTitles(*sheet.view),
                 (QStringList{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s, u"IP Address"_s,
                              u"Duration"_s, u"User Account"_s, u"Files"_s}));
        // The disconnect column is not part of the choice and stays, whatever is hidden.
        QVERIFY(!header->isSectionHidden(sheet.model().actionColumn()));

        // Shift+F10 on the table; every title is listed, the disconnect column is not.
        sheet.table().setFocus();
        QTest::keyClick(&sheet.table(), Qt::Key_F10, Qt::ShiftModifier);
        // The menu is deleted after use, and the QPointer lets the test wait for that below.
        QPointer<QMenu> menu = sheet.view->columnMenu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QStringList entries;
        QStringList checked;
        for (const QAction* action : menu->actions()) {
            entries << action->text();
            if (action->isChecked())
                checked << action->text();
        }
        QCOMPARE(entries, wideTitles);
        // The check marks must agree with what the header shows, or the first click on an entry
        // would seem to do nothing.
        QCOMPARE(checked, shownTitles(*sheet.view));
        // The first press goes to the first entry, so the fourth reaches index 3.
        for (int down = 0; down < 4; ++down) // to "Ext Privilege"
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu);
        QVERIFY(!header->isSectionHidden(3));

        // A right click on the header; a screen reader unchecks "Computer Name".
        const QPoint at(header->sectionViewportPosition(0) + 8, header->height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
        // Sent to the header's viewport, where a real right click would arrive, with the position
        // in both local and global coordinates.
        QApplication::sendEvent(header->viewport(), &click);
        QVERIFY(sheet.view->columnMenu());
        QAccessibleInterface* entry = menuEntry(sheet.view->columnMenu(), u"Computer Name"_s);
        QVERIFY(entry);
        QVERIFY(entry->state().checkable);
        QVERIFY(entry->state().checked);
        // The action takes effect before doAction() returns, so the column can be checked straight
        // away.
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(header->isSectionHidden(2));

        // The defaults with "Ext Privilege" added and "Computer Name" taken out, in the listing's
        // order.
        const QStringList chosen{u"Client ID"_s, u"User Name"_s,    u"Ext Privilege"_s, u"IP Address"_s,
                                 u"Duration"_s,  u"User Account"_s, u"Files"_s};
        QCOMPARE(shownTitles(*sheet.view), chosen);
        sheet.view->accept();
        ClientListView again(sheet.controller, &sheet.window);
        // The new sheet finds the choice in the settings, as it shares no widget with the first
        // one.
        QCOMPARE(shownTitles(again), chosen);
    }

    void keepsOneColumnShown()
    {
        Sheet sheet(clientTable);
        QVERIFY(sheet.listAgain());
        for (const QString& title : {u"User Name"_s, u"Computer Name"_s}) {
            // A fresh menu for each title, because choosing an entry closes the menu.
            pressMenuKey(&sheet.table());
            QVERIFY(sheet.view->columnMenu());
            menuEntry(sheet.view->columnMenu(), title)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(shownTitles(*sheet.view), QStringList{u"Client ID"_s});
        pressMenuKey(&sheet.table());
        QAccessibleInterface* last = menuEntry(sheet.view->columnMenu(), u"Client ID"_s);
        QVERIFY(last->state().checked);
        // The last column shown is checked and disabled, so it cannot be switched off.
        QVERIFY(last->state().disabled);
        // Pressed all the same, since assistive tools can call the action on a disabled entry; the
        // column has to stay.
        last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(shownTitles(*sheet.view), QStringList{u"Client ID"_s});
        QVERIFY(!sheet.table().horizontalHeader()->isSectionHidden(sheet.model().actionColumn()));
    }

    // The tool's titles reach the menu as printed; a column without a title is still offered.
    void offersEveryTitleAsPrinted()
    {
        // The client has a third value with no title above it, which becomes a column whose title
        // is empty.
        Sheet sheet(u"Client ID  R&D\n7          lab  extra\n"_s);
        QVERIFY(sheet.listAgain());
        QTRY_COMPARE(sheet.model().columns(), (QStringList{u"Client ID"_s, u"R&D"_s, QString()}));
        pressMenuKey(&sheet.table());
        QVERIFY(sheet.view->columnMenu());
        // An entry without text could not be found or read out, so it is named by its position,
        // counted from 1.
        QAccessibleInterface* untitled = menuEntry(sheet.view->columnMenu(), u"Untitled column 3"_s);
        QVERIFY(untitled);
        QVERIFY(!untitled->state().checked);
        // Menus read "&" as the mark of a shortcut key, so the title needs escaping to come out as
        // "R&D".
        QVERIFY(menuEntry(sheet.view->columnMenu(), u"R&D"_s));
        untitled->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The column appears under its own empty title; the wording "Untitled column 3" belongs to
        // the menu alone.
        QCOMPARE(shownTitles(*sheet.view), (QStringList{u"Client ID"_s, QString()}));
    }

    void returnPressesDone()
    {
        Sheet sheet(clientTable);
        QVERIFY(sheet.listAgain());
        QVERIFY(QTest::qWaitForWindowExposed(sheet.view));
        // With the focus in the table, the key has to get past the table to the sheet's default
        // button.
        sheet.table().setFocus();
        QTest::keyClick(&sheet.table(), Qt::Key_Return);
        QTRY_VERIFY(!sheet.view->isVisible());
        // Accepted shows that the sheet closed through its button, as Escape would have given
        // Rejected.
        QCOMPARE(sheet.view->result(), int(QDialog::Accepted));
    }
};

// Widgets, focus and accessibility need a QApplication, which this main creates.
QTEST_MAIN(TestClientListView)
#include "tst_clientlistview.moc"
