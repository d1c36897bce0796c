/*
 * Shows the connected clients in a sortable table and lets the user disconnect one or send it a
 * message. Data comes from the controller: its signals lead to showClients(), showDisconnection()
 * and enableSendMessage(), which read its current state again. Commands go back to it once a
 * dialog has been answered. A table row number is an index into the model's sortedClients(), and a
 * row's first cell is the client's ID. Column visibility comes from the stored choice, while
 * widths are shared out by fitColumns() until the user drags one.
 */
#include "ClientListView.h"

#include "BusySpinner.h"
#include "ClientListTexts.h"
#include "ClientTableDelegate.h"
#include "ClientTableHeader.h"
#include "ClientTableModel.h"
#include "ConfirmationAlert.h"
#include "NamedColors.h"
#include "RunningCommandBar.h"
#include "ServerController.h"
#include "SettingsKeys.h"
#include "SheetStyles.h"
#include "SymbolWidgets.h"
#include "TextStyles.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int sheetWidth = 580;
constexpr int sheetHeight = 340;
constexpr int padding = 20;
constexpr int spacing = 12;
constexpr int actionColumnWidth = 32;
constexpr int leastColumnCharacters = 12;
constexpr int cellInset = 6;
constexpr int actionSymbolSize = 14;
constexpr int refreshSymbolSize = 18;
} // namespace

// The order of construction matters. The stack has to exist before buildTable() makes the table
// inside it, the table before its selection model can be connected, and both command buttons
// before enableSendMessage() runs at the end.
ClientListView::ClientListView(ServerController& controller, QWidget* parent)
    : QDialog(parent)
    , m_controller(controller)
    , m_model(new ClientTableModel(this))
    , m_columnChoice(ClientColumns::load(QSettings()))
{
    setObjectName(u"clientListView"_s);
    setWindowTitle(tr("Connected Clients"));
    // Wider shows more of a long listing; the size the user chose is kept for the next time.
    setMinimumSize(sheetWidth, sheetHeight);
    setSizeGripEnabled(true);
    // Without a stored size, the sheet opens at its minimum size.
    resize(QSettings()
               .value(QLatin1String(SettingsKeys::clientListSize), QSize(sheetWidth, sheetHeight))
               .toSize());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    column->addWidget(buildTitleBar());

    m_content = new QStackedWidget(this);
    m_emptyLabel = new QLabel(tr("No clients connected."), m_content);
    m_emptyLabel->setObjectName(u"noClientsLabel"_s);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setForegroundRole(QPalette::PlaceholderText);
    m_content->addWidget(m_emptyLabel);
    m_content->addWidget(buildTable());
    column->addWidget(m_content, 1);

    auto* bottom = new QHBoxLayout;
    m_sendMessage = new QPushButton(tr("Send Message…"), this);
    m_sendMessage->setObjectName(u"sendMessageButton"_s);
    m_sendMessage->setToolTip(tr("Send a message to the selected client"));
    connect(m_sendMessage, &QPushButton::clicked, this, &ClientListView::askForMessage);
    bottom->addWidget(m_sendMessage);
    // The sheet's one command in view whatever the width: the row's own button may be scrolled off.
    m_disconnect = new QPushButton(tr("Disconnect\u2026"), this);
    m_disconnect->setObjectName(u"disconnectSelectedButton"_s);
    m_disconnect->setToolTip(tr("Disconnect the selected client"));
    m_disconnect->setAutoDefault(false);
    // The selection is read at the click. Its row number goes straight to askToDisconnect(), which
    // checks it against the current list.
    connect(m_disconnect, &QPushButton::clicked, this, [this] {
        const QModelIndexList selected = m_table->selectionModel()->selectedRows();
        if (!selected.isEmpty())
            askToDisconnect(selected.first().row());
    });
    bottom->addWidget(m_disconnect);
    // Covers both commands this sheet can start, so one bar shows whichever of them has been
    // running longest.
    bottom->addWidget(new RunningCommandBar(
        m_controller, {ServerController::RowGroup::client, ServerController::RowGroup::message}, this));
    bottom->addStretch(1);
    // Comes after the other buttons of the row, as it takes the Return key role away from those
    // already in the sheet.
    SheetStyles::addDoneButton(this, bottom);
    column->addLayout(bottom);

    connect(&m_controller, &ServerController::clientColumnsChanged, this, &ClientListView::showClients);
    connect(&m_controller, &ServerController::clientsChanged, this, &ClientListView::showClients);
    connect(&m_controller, &ServerController::disconnectingClientIDChanged, this,
            &ClientListView::showDisconnection);
    connect(&m_controller, &ServerController::autoRefreshClientsChanged, this, [this] {
        // Without the blocker, setChecked() would emit toggled and send the value straight back to
        // the controller it came from.
        const QSignalBlocker blocker(m_autoRefresh);
        m_autoRefresh->setChecked(m_controller.autoRefreshClients());
    });
    connect(&m_controller, &ServerController::isSendingMessageChanged, this,
            &ClientListView::enableSendMessage);
    // This selection model belongs to the model set in buildTable(). Calling setModel() on the
    // table again would replace it and leave this connection on the old one.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ClientListView::enableSendMessage);
    connect(&m_controller, &ServerController::disconnectingClientIDChanged, this,
            &ClientListView::enableSendMessage);
    // The signals report later changes only, so the state the controller already has is taken over
    // once here.
    showClients();
    showDisconnection();
    enableSendMessage();
}

ClientListView::~ClientListView() = default;

QWidget* ClientListView::buildTitleBar()
{
    auto* bar = new QWidget(this);
    QHBoxLayout* row = SheetStyles::addTitleRow(bar, tr("Connected Clients"));

    m_autoRefresh = new QCheckBox(tr("Auto-refresh"), bar);
    m_autoRefresh->setObjectName(u"autoRefreshBox"_s);
    m_autoRefresh->setFont(TextStyles::caption());
    m_autoRefresh->setToolTip(tr("Automatically refreshes the list every 5 seconds"));
    // Set before toggled is connected, so that showing the current state does not write it back.
    m_autoRefresh->setChecked(m_controller.autoRefreshClients());
    // Toggled, not clicked: a screen reader or switch device changes the box without a click.
    connect(m_autoRefresh, &QCheckBox::toggled, this,
            [this](bool on) { m_controller.setAutoRefreshClients(on); });
    row->addWidget(m_autoRefresh);

    auto* refresh = new SymbolButton(u"arrow.clockwise.circle"_s, secondaryTint(), refreshSymbolSize,
                                     tr("Refresh now"), tr("Refresh now"), bar);
    refresh->setObjectName(u"refreshButton"_s);
    connect(refresh, &QToolButton::clicked, this, [this] { m_controller.refreshClientCount(); });
    row->addWidget(refresh);
    return bar;
}

// Sets up the table, its header and its keyboard access. The custom header and the model go in
// first, since the later calls and connections act on the header and sections they bring.
QWidget* ClientListView::buildTable()
{
    m_table = new QTableView(m_content);
    m_table->setObjectName(u"clientTable"_s);
    m_table->setHorizontalHeader(new ClientTableHeader(m_table));
    m_table->setModel(m_model);
    m_delegate = new ClientTableDelegate(actionSymbolSize, m_table);
    m_table->setItemDelegate(m_delegate);
    m_table->setFont(TextStyles::caption());
    m_table->setShowGrid(false); // the delegate borders every cell
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setMouseTracking(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Measured from the font set above, so the font has to be set first: a font 14 pixels high
    // gives rows of 22.
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_table->font()).height() + 8);
    // A stretched last section would be the disconnect column, which is meant to keep its fixed
    // width.
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setMinimumSectionSize(actionColumnWidth);

    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // The action column's index equals the number of title columns, so each smaller section is
        // a title and can be sorted by. A click on the action column's header does nothing.
        if (section < m_model->actionColumn())
            m_model->toggleSort(section);
    });
    connect(m_delegate, &ClientTableDelegate::disconnectClicked, this, &ClientListView::askToDisconnect);
    // The model is reset only when the table gets another number of columns: the user's widths
    // belong to the old ones.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // The flag is cleared first, so that fitting is allowed again. fitColumns() is then called
        // in any case, because applyColumnChoice() fits only when some column's visibility
        // changed.
        m_columnsSizedByUser = false;
        applyColumnChoice();
        fitColumns();
    });
    // The header emits this for widths set in code as well as for dragging. m_fittingColumns tells
    // them apart; without it the first automatic fit would count as the user's and end all later
    // ones.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_fittingColumns)
            m_columnsSizedByUser = true;
    });
    // The width to share is known once the table is laid out, and changes with the vertical
    // scroll bar.
    m_table->viewport()->installEventFilter(this);
    fitColumns();
    // The columns to show are chosen from the header's context menu; the table's own context menu
    // (the Menu key, Shift+F10) offers the same, for the keyboard.
    for (QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(m_table->horizontalHeader()),
                                      static_cast<QAbstractScrollArea*>(m_table)}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        // A scroll area reports the position in its viewport's coordinates, so the viewport does
        // the mapping.
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint& at) { showColumnMenu(area->viewport()->mapToGlobal(at)); });
    }
    // The platform sends the Menu key as a context menu request; Shift+F10 is the other key for it.
    auto* menuKey =
        new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), m_table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        // With no current cell the rectangle is invalid, and the menu opens at the viewport's top
        // left corner.
        const QRect cell = m_table->visualRect(m_table->currentIndex());
        showColumnMenu(m_table->viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint()));
    });
    // The keyboard's way to the disconnect button of the selected row.
    auto* shortcut = new QShortcut(QKeySequence::Delete, m_table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        const QModelIndex current = m_table->currentIndex();
        if (current.isValid())
            askToDisconnect(current.row());
    });
    return m_table;
}

// Shares the width out again when the viewport changes size, unless the user has set widths. The
// event is only observed and still reaches the viewport.
bool ClientListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize && !m_columnsSizedByUser)
        fitColumns();
    return QDialog::eventFilter(watched, event);
}

void ClientListView::fitColumns()
{
    // The titles start with equal shares of the width, the disconnect column with its own; each
    // title column can then be widened by dragging its edge, and the table scrolls sideways. A
    // share is never narrower than a few characters, so that a wide listing starts out readable.
    QHeaderView* header = m_table->horizontalHeader();
    const int columns = m_model->actionColumn();
    int shown = 0;
    for (int column = 0; column < columns; ++column)
        shown += header->isSectionHidden(column) ? 0 : 1;
    // With a viewport of 538 and four columns shown, 506 is shared and each gets 126. If a
    // character averages 6 pixels, the least width is 6 * 12 + 2 * 6 = 84, so eight columns get 84
    // instead of 63 and the table scrolls. With no column shown, the least width avoids a division
    // by zero.
    const int shared = m_table->viewport()->width() - actionColumnWidth;
    const int least = header->fontMetrics().averageCharWidth() * leastColumnCharacters + 2 * cellInset;
    const int width = shown > 0 ? qMax(shared / shown, least) : least;
    // Marks the resizes below as the program's own for the sectionResized handler.
    m_fittingColumns = true;
    for (int column = 0; column < columns; ++column) {
        if (header->isSectionHidden(column))
            continue;
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, width);
    }
    header->setSectionResizeMode(columns, QHeaderView::Fixed);
    header->resizeSection(columns, actionColumnWidth);
    m_fittingColumns = false;
}

// Brings the header in line with the choice, touching only sections whose state differs. The
// action column lies past the end of `visible` and is never hidden here.
void ClientListView::applyColumnChoice()
{
    QHeaderView* header = m_table->horizontalHeader();
    const QList<bool> visible = ClientColumns::visibleColumns(m_model->columns(), m_columnChoice);
    bool changed = false;
    // Hiding or showing a section also emits sectionResized, which must not pass for dragging by
    // the user.
    m_fittingColumns = true;
    for (int column = 0; column < visible.size(); ++column) {
        if (header->isSectionHidden(column) != !visible.at(column)) {
            header->setSectionHidden(column, !visible.at(column));
            changed = true;
        }
    }
    m_fittingColumns = false;
    // Called after the flag is down, since fitColumns() raises and lowers it itself. Widths the
    // user has set are kept, even though the number of columns changed.
    if (changed && !m_columnsSizedByUser)
        fitColumns();
}

// Builds the menu anew at each call, so it follows the titles and choice of that moment. `at` is a
// global position.
void ClientListView::showColumnMenu(const QPoint& at)
{
    if (m_columnMenu)
        m_columnMenu->close();
    m_columnMenu = new QMenu(tr("Columns"), this);
    m_columnMenu->setObjectName(u"clientColumnMenu"_s);
    m_columnMenu->setAttribute(Qt::WA_DeleteOnClose);
    m_columnMenu->setAccessibleName(tr("Columns"));
    const QStringList& titles = m_model->columns();
    const QList<bool> visible = ClientColumns::visibleColumns(titles, m_columnChoice);
    const qsizetype shown = visible.count(true);
    QStringList listed;
    for (qsizetype column = 0; column < titles.size(); ++column) {
        const QString& title = titles.at(column);
        // Ignores case and runs of spaces as ClientColumns does: "User Name" and "user  name" get
        // one entry, because choosing either changes both. Columns without a title share one entry
        // too, numbered after the first of them.
        if (listed.contains(title.simplified(), Qt::CaseInsensitive))
            continue; // columns with one title are shown and hidden together
        listed.append(title.simplified());
        // An ampersand in the tool's title is shown as it is, not taken for a shortcut mark.
        QAction* action = m_columnMenu->addAction(title.isEmpty() ? tr("Untitled column %1").arg(column + 1)
                                                                  : QString(title).replace(u'&', u"&&"_s));
        action->setCheckable(true);
        action->setChecked(visible.at(column));
        // The last column shown stays: a table of nothing but buttons says nothing.
        action->setEnabled(!(visible.at(column) && shown == 1));
        // The title is captured as the model gives it, without the doubled ampersands of the menu
        // text, because the choice is matched against the model's titles.
        connect(action, &QAction::toggled, this, [this, title](bool on) { chooseColumn(title, on); });
    }
    // popup() returns at once; the choice arrives later through the actions.
    m_columnMenu->popup(at);
}

QMenu* ClientListView::columnMenu() const
{
    return m_columnMenu;
}

// Records the choice, stores it at once and applies it to the header. The model is left alone, so
// rows, sorting and selection stay as they are.
void ClientListView::chooseColumn(const QString& title, bool shown)
{
    m_columnChoice = ClientColumns::withColumn(m_columnChoice, title, shown);
    QSettings settings;
    ClientColumns::save(settings, m_columnChoice);
    applyColumnChoice();
}

void ClientListView::showClients()
{
    m_model->setTable(m_controller.clientColumns(), m_controller.clients());
    // Needed even though a model reset applies the choice too: new titles in the same number of
    // columns cause no reset, yet may call for other columns to be visible.
    applyColumnChoice();
    m_content->setCurrentWidget(m_controller.clients().isEmpty() ? static_cast<QWidget*>(m_emptyLabel)
                                                                 : m_table);
    // Comes last, as the client being disconnected may now be in another row.
    placeProgressIndicators();
}

// Passes the ID to the model and moves the spinner to match; with no ID the spinner goes away.
void ClientListView::showDisconnection()
{
    m_model->setDisconnectingClientID(m_controller.disconnectingClientID());
    placeProgressIndicators();
}

void ClientListView::placeProgressIndicators()
{
    // Old spinners are removed before new ones are placed. The indexes are persistent, so they
    // follow their cells when rows move, and one whose row is gone turns invalid and is skipped.
    for (const QPersistentModelIndex& cell : std::as_const(m_progressCells)) {
        if (cell.isValid())
            m_table->setIndexWidget(cell, nullptr);
    }
    m_progressCells.clear();
    const std::optional<QString> id = m_controller.disconnectingClientID();
    if (!id)
        return;
    const QList<QStringList>& rows = m_model->sortedClients();
    // The search goes on after a match, so if several rows carry the ID, each gets a spinner.
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).value(0) != *id)
            continue;
        const QModelIndex cell = m_model->index(row, m_model->actionColumn());
        // Made without a parent because setIndexWidget() hands it to the table, which deletes it
        // when the cell's widget is replaced.
        auto* holder = new QWidget;
        holder->setObjectName(u"disconnectProgress"_s);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* spinner = new BusySpinner(holder);
        spinner->setActive(true);
        layout->addWidget(spinner, 0, Qt::AlignCenter);
        m_table->setIndexWidget(cell, holder);
        m_progressCells.append(cell);
    }
}

// Opens the confirmation for one row. It does nothing while an alert is open, while a
// disconnection is running or when the row is outside the list, so the delegate, the button and
// the Delete key can all call it unchecked.
void ClientListView::askToDisconnect(int row)
{
    if (m_alert || row < 0 || row >= m_model->sortedClients().size() || m_controller.disconnectingClientID())
        return;
    // The whole row is copied because the list can refresh or be sorted while the alert waits. If
    // row 2 held ID 17 when asked, 17 is disconnected, whatever row 2 holds by then.
    m_pending = m_model->sortedClients().at(row);
    const QStringList columns = m_model->columns();
    m_alert = new ConfirmationAlert(this, ClientListTexts::disconnectAlertTitle(columns, m_pending),
                                    ClientListTexts::disconnectAlertMessage(), tr("Disconnect"));
    m_alert->ask(
        [this] {
            if (m_pending && !m_pending->isEmpty())
                m_controller.disconnectClient(m_pending->first());
        },
        [this] {
            // Runs after the confirm handler, which still needs the pending row. The alert deletes
            // itself, so only the pointer is dropped, and that lets the next question open.
            m_pending.reset();
            m_alert = nullptr;
        });
}

// Updates both command buttons. Each needs a selected row, but they are held back separately: a
// message being sent does not disable Disconnect, nor a disconnection Send Message.
void ClientListView::enableSendMessage()
{
    m_sendMessage->setEnabled(m_table->selectionModel()->hasSelection() && !m_controller.isSendingMessage());
    m_disconnect->setEnabled(m_table->selectionModel()->hasSelection() &&
                             !m_controller.disconnectingClientID());
}

void ClientListView::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A resize handled while the sheet is hidden is not stored as the user's choice.
    if (isVisible())
        QSettings().setValue(QLatin1String(SettingsKeys::clientListSize), size());
}

void ClientListView::askForMessage()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (m_sendDialog || selected.isEmpty())
        return;
    // value() gives an empty row if the index is out of range; its ID is then empty too, and the
    // check below ends the call.
    const QStringList row = m_model->sortedClients().value(selected.first().row());
    const QString id = row.value(0);
    if (id.isEmpty())
        return;
    m_sendDialog = new SendMessageDialog(
        this, tr("Send Message to %1").arg(ClientListTexts::userName(m_model->columns(), row)),
        m_controller.disconnectMessage());
    // The ID is captured by value, so the message goes to the client named in the dialog's title
    // even if the selection or the list changes meanwhile.
    m_sendDialog->ask([this, id](const QString& message) { m_controller.sendMessage(id, message); }, nullptr);
}
