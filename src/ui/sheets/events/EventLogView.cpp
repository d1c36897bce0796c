/*
 * Assembles the event log sheet and keeps its parts in step. Lines flow from the feed into the
 * model, through the filter and on to the table, while the level box and text field change the
 * filter directly. The feed starts when the sheet is shown and stops when it is hidden.
 * showState() is the one place that chooses between table and placeholder and writes the summary,
 * so whatever can change the counts or the feed's condition leads there.
 */
#include "EventLogView.h"

#include "ClientTableHeader.h"
#include "EventLogFeed.h"
#include "EventLogFilter.h"
#include "EventLogModel.h"
#include "SheetStyles.h"
#include "SymbolWidgets.h"
#include "TextStyles.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int sheetWidth = 820;
constexpr int sheetHeight = 460;
constexpr int padding = 20;
constexpr int spacing = 12;
constexpr int refreshSymbolSize = 18;
} // namespace

// The feed and the model get the same line limit. All three helper objects are children of the
// dialog and go with it.
EventLogView::EventLogView(const QString& logPath, QWidget* parent)
    : QDialog(parent)
    , m_feed(new EventLogFeed(logPath, EventLogFeed::defaultMaxLines, this))
    , m_model(new EventLogModel(EventLogFeed::defaultMaxLines, this))
    , m_filter(new EventLogFilter(this))
{
    setObjectName(u"eventLogView"_s);
    setWindowTitle(tr("Server Events"));
    setFixedSize(sheetWidth, sheetHeight);
    // The source is set before buildTable() runs: without its columns the table header would have
    // no sections to resize there.
    m_filter->setSourceModel(m_model);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    column->addWidget(buildTitleBar());
    column->addWidget(buildFilterBar());

    // The stack comes before its pages because buildTable() uses it as the table's parent.
    m_content = new QStackedWidget(this);
    m_placeholder = new QLabel(m_content);
    m_placeholder->setObjectName(u"placeholderLabel"_s);
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    // Problem texts and paths are shown literally; characters such as < must not be read as
    // markup.
    m_placeholder->setTextFormat(Qt::PlainText);
    // Selectable text lets the user copy a path or an error message out of the sheet.
    m_placeholder->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_content->addWidget(m_placeholder);
    m_content->addWidget(buildTable());
    column->addWidget(m_content, 1);

    auto* bottom = new QHBoxLayout;
    m_summary = new QLabel(this);
    m_summary->setObjectName(u"summaryLabel"_s);
    m_summary->setFont(TextStyles::caption());
    m_summary->setForegroundRole(QPalette::PlaceholderText);
    m_summary->setTextFormat(Qt::PlainText);
    bottom->addWidget(m_summary, 1);
    SheetStyles::addDoneButton(this, bottom);
    column->addLayout(bottom);

    // The flag tells whether the lines stand for the whole window or follow those already held.
    // Appending keeps the existing rows, and with them the selection and scroll position, where a
    // reset would lose them.
    connect(m_feed, &EventLogFeed::linesRead, this, [this](const QList<EventLine>& lines, bool replaceAll) {
        if (replaceAll)
            m_model->replaceLines(lines);
        else
            m_model->appendLines(lines);
    });
    // A read can end with a new problem, or with no lines at all, and neither changes a row of the
    // filter. Lines that the filter rejects raise none of its signals either, so this connection
    // is what refreshes the total then.
    connect(m_feed, &EventLogFeed::readFinished, this, &EventLogView::showState);
    // The filter is watched, not the model, because a changed level or text alters the shown count
    // while the model stays the same.
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, &EventLogView::showState);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, &EventLogView::showState);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &EventLogView::showState);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, &EventLogView::showState);

    // Find moves to the text filter, as in any list that can be searched.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_textFilter->setFocus(Qt::ShortcutFocusReason);
        m_textFilter->selectAll();
    });
    // Gives the placeholder and summary their first texts before any signal arrives.
    showState();
}

EventLogView::~EventLogView() = default;

void EventLogView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. The feed was not stopped for those, so it is not started again.
    if (!event->spontaneous())
        m_feed->start();
}

void EventLogView::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Minimizing the window does not stop the feed; hiding or closing the sheet does.
    if (!event->spontaneous())
        m_feed->stop();
}

QWidget* EventLogView::buildTitleBar()
{
    auto* bar = new QWidget(this);
    QHBoxLayout* row = SheetStyles::addTitleRow(bar, tr("Server Events"));
    auto* refresh = new SymbolButton(u"arrow.clockwise.circle"_s, secondaryTint(), refreshSymbolSize,
                                     tr("Refresh now"), tr("Refresh now"), bar);
    refresh->setObjectName(u"refreshButton"_s);
    connect(refresh, &QToolButton::clicked, m_feed, &EventLogFeed::refresh);
    row->addWidget(refresh);
    return bar;
}

QWidget* EventLogView::buildFilterBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto* levelLabel = new QLabel(tr("&Level:"), bar);
    m_levelBox = new QComboBox(bar);
    m_levelBox->setObjectName(u"levelBox"_s);
    // A combo box reads out its current item; the name says what it chooses.
    m_levelBox->setAccessibleName(tr("Level"));
    using Levels = EventLogFilter::Levels;
    // Each item carries its enum value as data, so the items can be reordered or translated
    // without touching the handler below. The first one, Levels::all, is also the filter's initial
    // value, so box and filter agree from the start.
    m_levelBox->addItem(tr("All levels"), int(Levels::all));
    m_levelBox->addItem(tr("Errors and warnings"), int(Levels::errorsAndWarnings));
    m_levelBox->addItem(tr("Errors"), int(Levels::errors));
    m_levelBox->addItem(tr("Warnings"), int(Levels::warnings));
    m_levelBox->addItem(tr("Information"), int(Levels::information));
    levelLabel->setBuddy(m_levelBox);
    // Connected after the items are added, because the first addItem() already changes the current
    // index.
    connect(m_levelBox, &QComboBox::currentIndexChanged, this,
            [this] { m_filter->setLevels(Levels(m_levelBox->currentData().toInt())); });
    row->addWidget(levelLabel);
    row->addWidget(m_levelBox);
    row->addSpacing(spacing);

    auto* textLabel = new QLabel(tr("&Filter:"), bar);
    m_textFilter = new QLineEdit(bar);
    m_textFilter->setObjectName(u"textFilter"_s);
    m_textFilter->setPlaceholderText(tr("Text in any column"));
    m_textFilter->setClearButtonEnabled(true);
    textLabel->setBuddy(m_textFilter);
    // The filter follows each change of the text; there is no separate step to apply it.
    connect(m_textFilter, &QLineEdit::textChanged, m_filter, &EventLogFilter::setText);
    row->addWidget(textLabel);
    row->addWidget(m_textFilter, 1);
    return bar;
}

QTableView* EventLogView::buildTable()
{
    m_table = new QTableView(m_content);
    m_table->setObjectName(u"eventTable"_s);
    m_table->setAccessibleName(tr("Server events"));
    // The header is replaced before anything else is set up, since section sizes, stretching and
    // clickability belong to the header object and would be lost with the old one.
    m_table->setHorizontalHeader(new ClientTableHeader(m_table));
    m_table->setModel(m_filter);
    m_table->setFont(TextStyles::caption());
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab leaves the table for the next control instead of walking through its cells.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One fixed height for all rows, taken from the caption font set above, spares the table from
    // measuring each row.
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_table->font()).height() + 8);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setStretchLastSection(true);
    const QFontMetrics metrics(m_table->font());
    const int inset = 24;
    // Sample texts set the widths: this date has two-digit day and month, so other dates in the
    // same format need about the same room or less. The message column stretches over what
    // remains.
    header->resizeSection(EventLogModel::TimeColumn, metrics.horizontalAdvance(EventLogModel::timeText(
                                                         QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)))) +
                                                         inset);
    header->resizeSection(EventLogModel::LevelColumn, metrics.horizontalAdvance(u"Information"_s) + inset);
    // Five digits plus twice the inset, 48 pixels instead of 24, leave room for the header text
    // above the short numbers.
    header->resizeSection(EventLogModel::NumberColumn, metrics.horizontalAdvance(u"99999"_s) + 2 * inset);
    // Newest first until the user picks another order.
    m_table->setSortingEnabled(true);
    // Enabling sorting already sorts by the header's current indicator, so the wanted column and
    // order have to be set after it.
    m_table->sortByColumn(EventLogModel::TimeColumn, Qt::DescendingOrder);
    return m_table;
}

// Safe to call at any time after construction, as it works everything out afresh from the feed,
// the model and the filter.
void EventLogView::showState()
{
    const QString path = QDir::toNativeSeparators(m_feed->path());
    const QString problem = m_feed->problem();
    const int lines = m_model->rowCount();
    const int shown = m_filter->rowCount();
    // The cases are tested from the strongest down. A problem wins even when older rows are still
    // held, and "no events yet" is said only after a read has finished. If none applies the text
    // stays empty, which below means that the table is shown.
    QString placeholder;
    if (!problem.isEmpty())
        placeholder = problem;
    else if (!m_feed->hasRead())
        placeholder = tr("Reading the server's event log…");
    else if (lines == 0)
        placeholder = tr("The server's event log %1 holds no events yet.").arg(path);
    else if (shown == 0)
        placeholder = tr("No events match the filter.");
    m_placeholder->setText(placeholder);
    // A problem is drawn in the normal text colour so that it stands out from the paler hints.
    m_placeholder->setForegroundRole(problem.isEmpty() ? QPalette::PlaceholderText : QPalette::WindowText);
    m_content->setCurrentWidget(placeholder.isEmpty() ? static_cast<QWidget*>(m_table) : m_placeholder);

    // With a problem just the path is given, since counts of older rows would mislead. Otherwise
    // 12 matches among 500 lines read "12 of the newest 500 lines", and with nothing filtered out
    // "The newest 500 lines". The path is inserted last so that a % sign in it is not taken for a
    // placeholder.
    if (!problem.isEmpty())
        m_summary->setText(path);
    else if (shown < lines)
        m_summary->setText(tr("%1 of the newest %n lines of %2", nullptr, lines).arg(shown).arg(path));
    else
        m_summary->setText(tr("The newest %n lines of %1", nullptr, lines).arg(path));
}
