/*
 * Shows the controller's database list as a table and turns clicks into controller calls.
 * Controller signals lead to showDatabases(), which fills the model, chooses between table and
 * placeholder, and places the row buttons; model signals refit the columns and refresh the
 * buttons. The row buttons, the buttons under the table and the menu all end in act(), which runs
 * Open and Resume at once and asks first for Close and Pause. While the controller reports a busy
 * database, these commands are disabled. The table must be built before the controller's signals
 * are connected, since their slots use it.
 */
#include "DatabaseListView.h"

#include "BusySpinner.h"
#include "ClientTableDelegate.h"
#include "ClientTableHeader.h"
#include "DatabaseActions.h"
#include "DatabaseTable.h"
#include "DatabaseTableModel.h"
#include "RunningCommandBar.h"
#include "ServerController.h"
#include "SheetStyles.h"
#include "SymbolWidgets.h"
#include "TextStyles.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using DatabaseActions::Action;

namespace {
constexpr int sheetWidth = 760;
constexpr int sheetHeight = 360;
constexpr int padding = 20;
constexpr int spacing = 12;
constexpr int commandsColumnWidth = 132;
constexpr int refreshSymbolSize = 18;
// The floor for a column's width in fitColumns(). The file column, which is cut last, stops at
// twice this, 96.
constexpr int narrowestColumn = 48;
// Beside a title, as the client table's header draws it: its insets, the sort chevron and the gap
// before it, and the cell borders.
constexpr int titleRoom = 2 * 6 + 9 + 4 + 2;
// Names the property in which a row's button holder remembers what it was built for, so that
// placeRowCommands() can tell whether it still fits.
constexpr char signatureProperty[] = "commandsSignature";

QString buttonName(Action action)
{
    // Named in English whatever the language, for tests and automation.
    switch (action) {
    case Action::open:
        return u"openButton"_s;
    case Action::close:
        return u"closeButton"_s;
    case Action::pause:
        return u"pauseButton"_s;
    case Action::resume:
        return u"resumeButton"_s;
    }
    return {};
}

} // namespace

DatabaseListView::DatabaseListView(ServerController& controller, QWidget* parent)
    : QDialog(parent)
    , m_controller(controller)
    , m_watched(&controller)
    , m_model(new DatabaseTableModel(this))
{
    setObjectName(u"databaseListView"_s);
    setWindowTitle(tr("Hosted Databases"));
    setFixedSize(sheetWidth, sheetHeight);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    column->addWidget(buildTitleBar());

    m_content = new QStackedWidget(this);
    m_placeholder = new QLabel(m_content);
    m_placeholder->setObjectName(u"placeholderLabel"_s);
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    // This label also shows the failure text from the controller, which must appear literally and
    // not be read as markup.
    m_placeholder->setTextFormat(Qt::PlainText);
    m_placeholder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_placeholder->setForegroundRole(QPalette::PlaceholderText);
    m_content->addWidget(m_placeholder);
    m_content->addWidget(buildTable());
    column->addWidget(m_content, 1);

    auto* bottom = new QHBoxLayout;
    // updateSelectionCommands() matches these buttons to commands by position, so this order and
    // the one there must stay the same.
    for (const Action action : {Action::open, Action::close, Action::pause, Action::resume}) {
        const bool asks = action == Action::close || action == Action::pause;
        auto* button =
            new QPushButton(DatabaseActions::title(action) + (asks ? u"\u2026"_s : QString()), this);
        // "openButton" becomes "selectedOpenButton", which keeps these names apart from those of
        // the buttons inside the rows.
        QString name = buttonName(action);
        name[0] = name[0].toUpper();
        button->setObjectName(u"selected"_s + name);
        // Push buttons in a dialog are auto-default otherwise, and Return could then press one of
        // them.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, action] {
            // The row is read at the moment of the click, so the command goes to the current
            // selection and its present values.
            const QStringList row = selectedRow();
            if (!row.isEmpty())
                act(int(action), DatabaseTable::reference(m_model->columns(), row),
                    DatabaseTable::fileName(m_model->columns(), row));
        });
        m_selectionButtons.append(button);
        bottom->addWidget(button);
    }
    m_running = new RunningCommandBar(
        m_controller, {ServerController::RowGroup::database, ServerController::RowGroup::message}, this);
    bottom->addWidget(m_running);
    bottom->addStretch(1);
    m_sendMessage = new QPushButton(tr("Send Message…"), this);
    m_sendMessage->setObjectName(u"sendMessageButton"_s);
    m_sendMessage->setToolTip(tr("Send a message to every connected client"));
    connect(m_sendMessage, &QPushButton::clicked, this, &DatabaseListView::askForMessage);
    bottom->addWidget(m_sendMessage);
    SheetStyles::addDoneButton(this, bottom);
    column->addLayout(bottom);
    // The width suits the English buttons; a longer language or a larger font widens the sheet.
    setFixedSize(qMax(sheetWidth, bottom->sizeHint().width() + 2 * padding), sheetHeight);

    // Columns, rows and failure are announced separately, so one refresh may run the slot several
    // times. That works because showDatabases() reads the whole state from the controller each
    // time.
    connect(&m_controller, &ServerController::databaseColumnsChanged, this, &DatabaseListView::showDatabases);
    connect(&m_controller, &ServerController::databasesChanged, this, &DatabaseListView::showDatabases);
    connect(&m_controller, &ServerController::databaseListFailureChanged, this,
            &DatabaseListView::showDatabases);
    // A command that starts or ends changes both sets of buttons: those in the rows and those
    // under the table.
    connect(&m_controller, &ServerController::busyDatabaseIDChanged, this,
            &DatabaseListView::placeRowCommands);
    connect(&m_controller, &ServerController::busyDatabaseIDChanged, this,
            &DatabaseListView::updateSelectionCommands);
    connect(&m_controller, &ServerController::isSendingMessageChanged, this,
            [this] { m_sendMessage->setEnabled(!m_controller.isSendingMessage()); });
    // The signals report only later changes, so what the controller already holds is shown here.
    showDatabases();
}

DatabaseListView::~DatabaseListView()
{
    // When a sheet is destroyed while shown, the hiding done by the base destructor no longer
    // reaches this class's hideEvent(), so the watch is ended here. m_watched is null if the
    // controller was destroyed first; the reference m_controller could not tell.
    if (m_watched && m_watched->watchDatabases())
        m_watched->setWatchDatabases(false);
}

void DatabaseListView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored. The watch was not stopped for those, so there is nothing to start.
    if (event->spontaneous())
        return;
    // The table's width is known now.
    fitColumns();
    m_controller.setWatchDatabases(true);
}

void DatabaseListView::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Minimizing the window leaves the watch on; only a hide requested by the program ends it.
    if (!event->spontaneous())
        m_controller.setWatchDatabases(false);
}

QWidget* DatabaseListView::buildTitleBar()
{
    auto* bar = new QWidget(this);
    QHBoxLayout* row = SheetStyles::addTitleRow(bar, tr("Hosted Databases"));
    auto* refresh = new SymbolButton(u"arrow.clockwise.circle"_s, secondaryTint(), refreshSymbolSize,
                                     tr("Refresh now"), tr("Refresh now"), bar);
    refresh->setObjectName(u"refreshButton"_s);
    // While the sheet is shown, a status check lists the databases too.
    connect(refresh, &QToolButton::clicked, this, [this] { m_controller.refreshStatus(); });
    row->addWidget(refresh);
    return bar;
}

QWidget* DatabaseListView::buildTable()
{
    m_table = new QTableView(m_content);
    m_table->setObjectName(u"databaseTable"_s);
    // Set before the header is fetched and connected below, because the table drops its former
    // header here and connections to that one would be lost.
    m_table->setHorizontalHeader(new ClientTableHeader(m_table));
    // setModel() creates the selection model, so the connection to selectionModel() further down
    // has to come after it.
    m_table->setModel(m_model);
    m_table->setItemDelegate(new ClientTableDelegate(14, m_table));
    m_table->setFont(TextStyles::caption());
    m_table->setShowGrid(false); // the delegate borders every cell
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->verticalHeader()->hide();
    // Rows of one fixed height let fitColumns() work out the table's full height by multiplying.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Room for the row's buttons.
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_table->font()).height() + 14);
    QHeaderView* header = m_table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(40);

    // The command column holds no values to sort by, so a click on its header does nothing.
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section < m_model->actionColumn())
            m_model->toggleSort(section);
    });
    // New rows need their buttons, and a moved row's buttons move with it.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &DatabaseListView::placeRowCommands);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DatabaseListView::placeRowCommands);
    // Widths follow the content when rows come or go, not on every refresh, so a column the user
    // widened stays as it is while the table only changes its values.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &DatabaseListView::fitColumns);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &DatabaseListView::fitColumns);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DatabaseListView::fitColumns);
    // Changed cells can mean a new state, which allows other commands. Rows whose buttons still
    // fit are skipped there, so frequent refreshes stay cheap.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &DatabaseListView::placeRowCommands);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DatabaseListView::updateSelectionCommands);
    // A model reset clears the selection without emitting selectionChanged, so the buttons under
    // the table need this signal as well.
    connect(m_model, &QAbstractItemModel::modelReset, this, &DatabaseListView::updateSelectionCommands);
    // A row can stay selected while its state changes; the commands offered must then change
    // although the selection did not.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &DatabaseListView::updateSelectionCommands);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is in viewport coordinates, as indexAt() expects. A right click on a row
    // selects it first, so that the menu acts on the row under the pointer; a click beside the
    // rows opens the menu of the row still selected.
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        const QModelIndex index = m_table->indexAt(position);
        if (index.isValid())
            m_table->selectRow(index.row());
        openMenuAt(m_table->viewport()->mapToGlobal(position));
    });
    m_table->installEventFilter(this);
    return m_table;
}

void DatabaseListView::showDatabases()
{
    const std::optional<QString> failure = m_controller.databaseListFailure();
    const QStringList columns = m_controller.databaseColumns();
    // With a failure the model is emptied, columns included, so no rows of an earlier listing stay
    // behind the message.
    m_model->setTable(failure ? QStringList() : columns,
                      failure ? QList<QStringList>() : m_controller.databases());
    if (failure)
        m_placeholder->setText(*failure);
    else
        m_placeholder->setText(tr("No hosted databases."));
    m_placeholder->setForegroundRole(failure ? QPalette::WindowText : QPalette::PlaceholderText);
    const bool empty = failure || m_model->rowCount() == 0;
    // Worked out before the page is switched, since afterwards the table would be the current
    // widget in either case.
    const bool tableAppears = !empty && m_content->currentWidget() != m_table;
    m_content->setCurrentWidget(empty ? static_cast<QWidget*>(m_placeholder) : m_table);
    // A page behind the placeholder is not laid out; the table has its size only now.
    if (tableAppears)
        fitColumns();
    // No connection to layoutChanged places buttons, so this call covers rows that a layout change
    // brought in.
    placeRowCommands();
}

void DatabaseListView::fitColumns()
{
    QHeaderView* header = m_table->horizontalHeader();
    const int commands = m_model->actionColumn();
    // This call sets the mode of every section, so the command column can be fixed only after it.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(commands, QHeaderView::Fixed);
    header->resizeSection(commands, commandsColumnWidth);
    // From the table's own size, since its viewport is laid out only once it is shown.
    const QSize room = m_table->maximumViewportSize();
    // The scroll bar takes width from the columns, so its need is worked out in advance. For
    // example, 20 rows of 27 pixels need 540; with 230 pixels of room below the header, the bar's
    // width is set aside.
    const bool scrolls = m_model->rowCount() * m_table->verticalHeader()->defaultSectionSize() >
                         room.height() - header->sizeHint().height();
    const int scrollBar =
        scrolls ? m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table) : 0;
    const int available = room.width() - scrollBar - commandsColumnWidth;
    // Without listed columns, or without any room yet, there is nothing to share out; a later call
    // fits them.
    if (commands == 0 || available <= 0)
        return;

    // Every column as wide as its content; when they do not fit, the ones that say least about a
    // database (anything but its ID, file, clients and state) give way first, then the file name.
    const QAbstractItemView* view = m_table; // where the content width is public
    const QStringList& titles = m_model->columns();
    QList<int> widths;
    int total = 0;
    for (int column = 0; column < commands; ++column) {
        // The title with the header's insets and the room of its sort chevron.
        const int title = header->fontMetrics().horizontalAdvance(titles.at(column)) + titleRoom;
        // The widest of three: the floor, the cells' content and the title with its extra room of
        // 27 pixels.
        widths.append(qMax(narrowestColumn, qMax(view->sizeHintForColumn(column), title)));
        total += widths.last();
    }
    const qsizetype file = DatabaseTable::columnNamed(titles, u"File"_s);
    const auto essential = [&titles](int column) {
        for (const QString& title : {u"ID"_s, u"File"_s, u"Clients"_s, u"Status"_s}) {
            if (titles.at(column).compare(title, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    // The first pass narrows the less essential columns from right to left, the second only the
    // file column, and both stop as soon as the total fits. With 586 available and 700 wanted, 114
    // must go: a last column of 120 gives qMin(114, 120 - 48) = 72, and the next one, 100 wide,
    // gives the remaining 42.
    for (int pass = 0; pass < 2 && total > available; ++pass) {
        for (int column = commands - 1; column >= 0 && total > available; --column) {
            const bool givesWay = pass == 0 ? !essential(column) : column == file;
            if (!givesWay)
                continue;
            // The floor is 48 in the first pass and 96 in the second. A column already below its
            // floor gives a negative cut and is left alone. If every floor is reached and the
            // total is still too wide, the table scrolls sideways.
            const int cut = qMin(total - available, widths[column] - narrowestColumn * (pass + 1));
            if (cut > 0) {
                widths[column] -= cut;
                total -= cut;
            }
        }
    }
    // What is left over goes to the file name, or to the last column without one.
    if (total < available)
        widths[file >= 0 ? int(file) : commands - 1] += available - total;
    for (int column = 0; column < commands; ++column)
        header->resizeSection(column, widths.at(column));
}

void DatabaseListView::placeRowCommands()
{
    const std::optional<QString> busy = m_controller.busyDatabaseID();
    const QStringList& columns = m_model->columns();
    const QList<QStringList>& rows = m_model->sortedClients();
    for (int row = 0; row < rows.size(); ++row) {
        const QString database = DatabaseTable::reference(columns, rows.at(row));
        const DatabaseTable::State state = DatabaseTable::state(columns, rows.at(row));
        // An empty optional equals no string, so no row counts as busy while nothing runs.
        const bool isBusy = busy == database;
        // One command at a time: while one runs, every other row's buttons wait.
        const bool enabled = !busy;
        // Holds what decides which buttons the row gets and whether they work. The last two digits
        // read 01 when nothing runs, 10 for the row at work and 00 for the others meanwhile.
        const QString signature = database + u'\x1f' + QString::number(int(state)) + u'\x1f' +
                                  QString::number(int(isBusy)) + QString::number(int(enabled));
        const QModelIndex cell = m_model->index(row, m_model->actionColumn());
        QWidget* current = m_table->indexWidget(cell);
        // Buttons that still fit are kept, so a refresh does not take the keyboard focus from them
        // or restart a running spinner.
        if (current && current->property(signatureProperty).toString() == signature)
            continue;
        QWidget* commands = makeRowCommands(database, DatabaseTable::fileName(columns, rows.at(row)),
                                            int(state), isBusy, enabled);
        commands->setProperty(signatureProperty, signature);
        // The table takes ownership of the new holder and deletes the one it replaces.
        m_table->setIndexWidget(cell, commands);
    }
}

QWidget* DatabaseListView::makeRowCommands(const QString& database, const QString& fileName, int state,
                                           bool busy, bool enabled)
{
    // Created without a parent, since the caller hands it to the table straight away.
    auto* holder = new QWidget;
    holder->setObjectName(u"rowCommands"_s);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->setSpacing(4);
    // The busy row shows only the spinner and has no buttons, so rowButtons() returns an empty
    // list for it.
    if (busy) {
        auto* spinner = new BusySpinner(holder);
        spinner->setObjectName(u"databaseProgress"_s);
        spinner->setActive(true);
        spinner->setAccessibleName(tr("Working on %1").arg(fileName));
        layout->addWidget(spinner, 0, Qt::AlignCenter);
        return holder;
    }
    for (const Action action : DatabaseActions::available(DatabaseTable::State(state))) {
        auto* button = new QPushButton(DatabaseActions::title(action), holder);
        button->setObjectName(buttonName(action));
        button->setFont(TextStyles::caption());
        // The visible titles repeat from row to row; with the file name added, a screen reader can
        // tell the buttons apart.
        button->setAccessibleName(DatabaseActions::title(action) + u' ' + fileName);
        button->setAutoDefault(false);
        button->setEnabled(enabled);
        // The database and file name are captured by value. A row number could point to another
        // database once the table is sorted or listed again.
        connect(button, &QPushButton::clicked, this,
                [this, action, database, fileName] { act(int(action), database, fileName); });
        layout->addWidget(button);
    }
    layout->addStretch(1);
    return holder;
}

QList<QPushButton*> DatabaseListView::rowButtons(const QString& database) const
{
    const QList<QStringList>& rows = m_model->sortedClients();
    for (int row = 0; row < rows.size(); ++row) {
        if (DatabaseTable::reference(m_model->columns(), rows.at(row)) != database)
            continue;
        QWidget* commands = m_table->indexWidget(m_model->index(row, m_model->actionColumn()));
        // Finds the buttons in the order in which makeRowCommands() created them. A row without a
        // holder gives an empty list.
        return commands ? commands->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)
                        : QList<QPushButton*>();
    }
    return {};
}

void DatabaseListView::act(int action, const QString& database, const QString& fileName)
{
    // The command arrives as an int because the class declaration does not use the Action type;
    // callers must pass a converted Action.
    switch (Action(action)) {
    case Action::open:
        m_controller.openDatabase(database);
        break;
    case Action::close:
        askToClose(database, fileName);
        break;
    case Action::pause:
        askToPause(database, fileName);
        break;
    case Action::resume:
        m_controller.resumeDatabase(database);
        break;
    }
}

QStringList DatabaseListView::selectedRow() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // Single selection allows one row at most. value() gives an empty list for a row outside the
    // listing, so callers only have to check for empty.
    return rows.isEmpty() ? QStringList() : m_model->sortedClients().value(rows.first().row());
}

void DatabaseListView::updateSelectionCommands()
{
    const QStringList row = selectedRow();
    const QString fileName = row.isEmpty() ? QString() : DatabaseTable::fileName(m_model->columns(), row);
    // Nothing is offered without a selection or while a command runs on any database, not just on
    // the selected one.
    const QList<Action> offered =
        row.isEmpty() || m_controller.busyDatabaseID()
            ? QList<Action>()
            : DatabaseActions::available(DatabaseTable::state(m_model->columns(), row));
    // Must list the commands in the order in which the constructor appended the buttons, because
    // the loop pairs them by index.
    const QList<Action> order{Action::open, Action::close, Action::pause, Action::resume};
    for (qsizetype i = 0; i < m_selectionButtons.size(); ++i) {
        QPushButton* button = m_selectionButtons.at(i);
        button->setEnabled(offered.contains(order.at(i)));
        const QString title = DatabaseActions::title(order.at(i));
        button->setAccessibleName(fileName.isEmpty() ? title : title + u' ' + fileName);
    }
}

QMenu* DatabaseListView::makeCommandMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(u"databaseCommandMenu"_s);
    // The menu mirrors the buttons under the table, so titles and conditions are decided in one
    // place. An entry clicks its button, which does nothing if it has been disabled since the menu
    // opened.
    for (QPushButton* button : std::as_const(m_selectionButtons)) {
        if (!button->isEnabled())
            continue;
        QAction* action = menu->addAction(button->text());
        connect(action, &QAction::triggered, button, &QPushButton::click);
    }
    return menu;
}

void DatabaseListView::openMenuAt(const QPoint& position, bool fromKeyboard)
{
    if (selectedRow().isEmpty())
        return;
    QMenu* menu = makeCommandMenu(this);
    // popup() returns at once, so the menu cannot be deleted here and has to go when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // An empty menu would not appear at all; a disabled entry tells the user why there is nothing
    // to choose.
    if (menu->isEmpty())
        menu->addAction(tr("No command for this state"))->setEnabled(false);
    menu->popup(position);
    // With a current entry, a second Return runs it. The placeholder entry is disabled and is
    // never made current.
    if (fromKeyboard) {
        for (QAction* action : menu->actions()) {
            if (action->isEnabled()) {
                menu->setActiveAction(action);
                break;
            }
        }
    }
}

bool DatabaseListView::eventFilter(QObject* watched, QEvent* event)
{
    // Return or Space on a database offers its commands, as a right click does.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            !selectedRow().isEmpty()) {
            // The menu opens in the middle of the current cell, since a key press has no pointer
            // position of its own.
            openMenuAt(
                m_table->viewport()->mapToGlobal(m_table->visualRect(m_table->currentIndex()).center()),
                true);
            // The key ends here, so neither the table nor the dialog's default button handles it
            // too. Without a selected row it takes its normal way.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DatabaseListView::askToClose(const QString& database, const QString& fileName)
{
    // Only one of the two questions may be open. The pointers are QPointers and turn null once the
    // alert has deleted itself, which allows the next question.
    if (m_closeAlert || m_pauseAlert)
        return;
    m_closeAlert = new CloseDatabaseAlert(this, DatabaseActions::closeAlertTitle(fileName),
                                          m_controller.disconnectMessage());
    // The lambda keeps the database that was asked about, so the answer applies to it even if the
    // selection or the listing changes while the alert is open.
    m_closeAlert->ask([this, database](const QString& message,
                                       int delay) { m_controller.closeDatabase(database, message, delay); },
                      nullptr);
}

void DatabaseListView::askToPause(const QString& database, const QString& fileName)
{
    // The same check as in askToClose(), so a pause question cannot open over a close question or
    // the other way round.
    if (m_closeAlert || m_pauseAlert)
        return;
    m_pauseAlert = new ConfirmationAlert(this, DatabaseActions::pauseAlertTitle(fileName),
                                         DatabaseActions::pauseAlertMessage(), tr("Pause"));
    // Nothing has to happen when the alert merely closes, hence the null second callback.
    m_pauseAlert->ask([this, database] { m_controller.pauseDatabase(database); }, nullptr);
}

void DatabaseListView::askForMessage()
{
    // Keeps a second click from opening another dialog. A close or pause question does not count
    // here, since the message concerns no single database.
    if (m_sendDialog)
        return;
    m_sendDialog =
        new SendMessageDialog(this, tr("Send Message to All Clients"), m_controller.disconnectMessage());
    // std::nullopt stands in place of a single client, so the message goes to all of them.
    m_sendDialog->ask([this](const QString& message) { m_controller.sendMessage(std::nullopt, message); },
                      nullptr);
}
