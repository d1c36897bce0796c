/*
 * Shows the controller's schedules in a table and sends the commands for the selected one back to
 * the controller. Data comes in one way: schedulesChanged leads to showSchedules(), which refills
 * the model, picks the page to show and ends in updateCommands(). The three buttons are the centre
 * of the commands: the menu copies their text and state and clicks them, so the rules for what is
 * allowed stand only in updateCommands(). The selection is read afresh through selected() each
 * time and never stored. Being shown or hidden switches the controller's watching of schedules on
 * and off.
 */
#include "ScheduleListView.h"

#include "ClientTableDelegate.h"
#include "ClientTableHeader.h"
#include "DatabaseTableModel.h"
#include "RunningCommandBar.h"
#include "ScheduleTable.h"
#include "ServerController.h"
#include "SheetStyles.h"
#include "SymbolWidgets.h"
#include "TextStyles.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int sheetWidth = 760;
constexpr int sheetHeight = 360;
constexpr int padding = 20;
constexpr int spacing = 12;
constexpr int refreshSymbolSize = 18;
} // namespace

ScheduleListView::ScheduleListView(ServerController& controller, QWidget* parent)
    : QDialog(parent)
    , m_controller(controller)
    , m_watched(&controller)
    , m_model(new DatabaseTableModel(this))
{
    setObjectName(u"scheduleListView"_s);
    setWindowTitle(tr("Schedules"));
    setMinimumSize(sheetWidth, sheetHeight);
    resize(sheetWidth, sheetHeight);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);

    auto* bar = new QWidget(this);
    QHBoxLayout* titleRow = SheetStyles::addTitleRow(bar, tr("Schedules"));
    auto* refresh = new SymbolButton(u"arrow.clockwise.circle"_s, secondaryTint(), refreshSymbolSize,
                                     tr("Refresh now"), tr("Refresh now"), bar);
    refresh->setObjectName(u"refreshButton"_s);
    connect(refresh, &QToolButton::clicked, this, [this] { m_controller.refreshSchedules(); });
    titleRow->addWidget(refresh);
    column->addWidget(bar);

    m_content = new QStackedWidget(this);
    m_placeholder = new QLabel(m_content);
    m_placeholder->setObjectName(u"placeholderLabel"_s);
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    // Failure text from the controller is shown here; as plain text, any angle brackets in it are
    // not taken for markup.
    m_placeholder->setTextFormat(Qt::PlainText);
    m_placeholder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_content->addWidget(m_placeholder);

    m_table = new QTableView(m_content);
    m_table->setObjectName(u"scheduleTable"_s);
    m_table->setAccessibleName(tr("Schedules"));
    m_table->setHorizontalHeader(new ClientTableHeader(m_table));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new ClientTableDelegate(14, m_table));
    m_table->setFont(TextStyles::caption());
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses reach eventFilter() before the table handles them.
    m_table->installEventFilter(this);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    // The action column has no data to sort by, so clicks on its section are ignored.
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section < m_model->actionColumn())
            m_model->toggleSort(section);
    });
    // The position is in viewport coordinates, which suits indexAt() as it is. A click on a row
    // selects it first, because the menu acts on the selection. A click below the rows leaves the
    // selection alone and opens the menu for the row already selected, if there is one.
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        const QModelIndex index = m_table->indexAt(position);
        if (index.isValid())
            m_table->selectRow(index.row());
        openMenuAt(m_table->viewport()->mapToGlobal(position));
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ScheduleListView::updateCommands);
    // A model reset clears the selection without emitting selectionChanged, so the buttons have to
    // follow the reset itself. dataChanged covers a row whose content changes while it stays
    // selected.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ScheduleListView::updateCommands);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &ScheduleListView::updateCommands);
    m_content->addWidget(m_table);
    column->addWidget(m_content, 1);

    auto* bottom = new QHBoxLayout;
    m_run = new QPushButton(tr("Run Now\u2026"), this);
    m_run->setObjectName(u"runScheduleButton"_s);
    m_enable = new QPushButton(tr("Enable"), this);
    m_enable->setObjectName(u"enableScheduleButton"_s);
    m_disable = new QPushButton(tr("Disable"), this);
    m_disable->setObjectName(u"disableScheduleButton"_s);
    for (QPushButton* button : {m_run, m_enable, m_disable}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Return could then
        // press one of these commands.
        button->setAutoDefault(false);
        bottom->addWidget(button);
    }
    connect(m_run, &QPushButton::clicked, this, &ScheduleListView::askToRun);
    // Enable and Disable act without a question, on the row selected at the moment of the click.
    connect(m_enable, &QPushButton::clicked, this,
            [this] { m_controller.setScheduleEnabled(selected().id, true); });
    connect(m_disable, &QPushButton::clicked, this,
            [this] { m_controller.setScheduleEnabled(selected().id, false); });
    m_running = new RunningCommandBar(m_controller, {ServerController::RowGroup::schedule}, this);
    bottom->addWidget(m_running);
    bottom->addStretch(1);
    SheetStyles::addDoneButton(this, bottom);
    column->addLayout(bottom);

    connect(&m_controller, &ServerController::schedulesChanged, this, &ScheduleListView::showSchedules);
    connect(&m_controller, &ServerController::busyScheduleIDChanged, this, &ScheduleListView::updateCommands);
    // Fills the view with what the controller already holds. It has to come last, since it ends in
    // updateCommands(), which uses the table and all three buttons.
    showSchedules();
}

// When the dialog is destroyed while visible, the base class hides it only after this part of the
// object is gone, so hideEvent() above it no longer runs and watching is ended here. m_watched is
// a QPointer and turns null if the controller was destroyed first, which the m_controller
// reference could not tell.
ScheduleListView::~ScheduleListView()
{
    if (m_watched && m_watched->watchSchedules())
        m_watched->setWatchSchedules(false);
}

void ScheduleListView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Only the program's own show and hide change the watching, so a minimised sheet
    // keeps its list up to date.
    if (!event->spontaneous())
        m_controller.setWatchSchedules(true);
}

void ScheduleListView::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        m_controller.setWatchSchedules(false);
}

bool ScheduleListView::eventFilter(QObject* watched, QEvent* event)
{
    // Return or Space on a schedule offers its commands, as a right click does.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Without a selected schedule the keys go on to the table as usual.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            !selected().id.isEmpty()) {
            const QRect cell = m_table->visualRect(m_table->currentIndex());
            openMenuAt(m_table->viewport()->mapToGlobal(cell.center()), true);
            // Handled: the table does not see the key as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Brings the table, the placeholder and the buttons in line with the controller. A failure empties
// the model too, so no rows from an earlier listing stay selected behind the message.
void ScheduleListView::showSchedules()
{
    const std::optional<QString> failure = m_controller.scheduleListFailure();
    m_model->setTable(failure ? QStringList() : m_controller.scheduleColumns(),
                      failure ? QList<QStringList>() : m_controller.schedules());
    // The model's last column holds row buttons in the databases sheet; here the commands are
    // under the table. Hidden by index, so every other column is shown again after a new listing.
    for (int section = 0; section < m_model->columnCount(); ++section)
        m_table->setColumnHidden(section, section == m_model->actionColumn());
    m_table->resizeColumnsToContents();
    m_placeholder->setText(failure ? *failure : tr("No schedules."));
    m_placeholder->setForegroundRole(failure ? QPalette::WindowText : QPalette::PlaceholderText);
    const bool empty = failure || m_model->rowCount() == 0;
    m_content->setCurrentWidget(empty ? static_cast<QWidget*>(m_placeholder) : m_table);
    // An existing current row is kept; the first row is selected only when there is none, so the
    // commands have a schedule to act on.
    if (!empty && !m_table->currentIndex().isValid())
        m_table->selectRow(0);
    updateCommands();
}

// Reads the selection through the model's sorted rows, since a row number in the view counts in
// the displayed order. The fields are found by the column titles, not by fixed positions.
ScheduleListView::Selected ScheduleListView::selected() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return {};
    // value() gives an empty row when the number is out of range, where indexing would not be
    // allowed. The reference keeps the returned temporary alive until the end of the function.
    const QStringList& row = m_model->sortedClients().value(rows.first().row());
    const QStringList& columns = m_model->columns();
    return {ScheduleTable::reference(columns, row), ScheduleTable::name(columns, row),
            ScheduleTable::isEnabled(columns, row)};
}

// Sets the buttons from the selection and the controller. While any schedule command is in flight
// all three are off, whichever row is selected. Otherwise an enabled schedule offers Run Now and
// Disable, and a disabled one Run Now and Enable.
void ScheduleListView::updateCommands()
{
    const Selected schedule = selected();
    const bool free = !schedule.id.isEmpty() && !m_controller.busyScheduleID();
    m_run->setEnabled(free);
    // A state that cannot be read leaves both offered.
    m_enable->setEnabled(free && schedule.enabled != true);
    m_disable->setEnabled(free && schedule.enabled != false);
    const QString name = schedule.name;
    // The visible labels do not say which schedule they act on, so the accessible names add it
    // when it is known.
    m_run->setAccessibleName(name.isEmpty() ? tr("Run Now") : tr("Run %1 now").arg(name));
    m_enable->setAccessibleName(name.isEmpty() ? tr("Enable") : tr("Enable %1").arg(name));
    m_disable->setAccessibleName(name.isEmpty() ? tr("Disable") : tr("Disable %1").arg(name));
}

QMenu* ScheduleListView::makeCommandMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(u"scheduleCommandMenu"_s);
    for (QPushButton* button : {m_run, m_enable, m_disable}) {
        QAction* action = menu->addAction(button->text());
        action->setEnabled(button->isEnabled());
        // Going through click() gives the menu the same path as the button, including the question
        // before a run. The item's state is fixed when the menu is built, but click() does nothing
        // on a button that has been disabled since.
        connect(action, &QAction::triggered, button, &QPushButton::click);
    }
    return menu;
}

void ScheduleListView::openMenuAt(const QPoint& position, bool fromKeyboard)
{
    if (selected().id.isEmpty())
        return;
    QMenu* menu = makeCommandMenu(this);
    // popup() returns at once, so the menu has to outlive this function and delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(position);
    if (fromKeyboard) {
        // Disabled commands are passed over, so for a schedule already enabled while another
        // command runs nothing is made current, and otherwise Run Now is.
        for (QAction* action : menu->actions()) {
            if (action->isEnabled()) {
                menu->setActiveAction(action);
                break;
            }
        }
    }
}

void ScheduleListView::askToRun()
{
    const Selected schedule = selected();
    // One question at a time: a further request is ignored as long as the earlier alert exists.
    // m_runAlert becomes null by itself when that alert is deleted.
    if (schedule.id.isEmpty() || m_runAlert)
        return;
    m_runAlert = new ConfirmationAlert(this, tr("Run \u201c%1\u201d now?").arg(schedule.name),
                                       tr("The server runs the schedule at once, whatever its next time is."),
                                       tr("Run Now"));
    // The ID is copied into the callback, because the list may be refreshed or the selection moved
    // while the question is open. The schedule that runs is the one named in the question.
    m_runAlert->ask([this, id = schedule.id] { m_controller.runSchedule(id); }, nullptr);
}
