/*
 * Shows the server's processes as rows of controls and passes the user's clicks to the
 * ServerController. Nothing is tracked here about the processes themselves: each change signal
 * leads to render(), which reads the controller again and updates the rows, the message and the
 * sheet's height. Start commands go out at once, while stop and restart pass through confirm(),
 * which holds the pending action until the alert is answered.
 */
#include "ProcessListView.h"

#include "BorderedPanel.h"
#include "ConfirmationAlert.h"
#include "NamedColors.h"
#include "ProcessRow.h"
#include "ProcessRowState.h"
#include "RunningCommandBar.h"
#include "ServerController.h"
#include "SheetStyles.h"
#include "SymbolWidgets.h"
#include "TextStyles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int sheetWidth = 480;
constexpr int padding = 20;
constexpr int spacing = 12;
constexpr int refreshSymbolSize = 18;

QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    // A plain frame line is painted in the WindowText colour, so changing that role in the line's
    // own palette is enough to tint it.
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, SheetStyles::borderColor());
    line->setPalette(palette);
    return line;
}

} // namespace

ProcessListView::ProcessListView(ServerController& controller, QWidget* parent)
    : QDialog(parent)
    , m_controller(controller)
{
    setObjectName(u"processListView"_s);
    setWindowTitle(tr("Server Processes"));
    setFixedWidth(sheetWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    column->addWidget(buildTitleBar());
    column->addWidget(buildList());

    m_message = new QLabel(this);
    m_message->setObjectName(u"messageLine"_s);
    m_message->setFont(TextStyles::caption());
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    // Caps the message at two lines plus 2 pixels, so with a line spacing of 14 it gets at most
    // 30. Longer text cannot stretch the sheet.
    m_message->setMaximumHeight(2 * m_message->fontMetrics().lineSpacing() + 2);
    column->addWidget(m_message);

    auto* bottom = new QHBoxLayout;
    // A component command or auto-restart switch in flight: its time and a way out.
    bottom->addWidget(new RunningCommandBar(m_controller, {ServerController::RowGroup::process}, this));
    bottom->addStretch(1);
    SheetStyles::addDoneButton(this, bottom);
    column->addLayout(bottom);

    // Connected once the rows and the message label exist, as render() uses both.
    connect(&m_controller, &ServerController::changed, this, &ProcessListView::render);
    render();
}

ProcessListView::~ProcessListView() = default;

QWidget* ProcessListView::buildTitleBar()
{
    auto* bar = new QWidget(this);
    QHBoxLayout* row = SheetStyles::addTitleRow(bar, tr("Server Processes"));
    auto* refresh = new SymbolButton(u"arrow.clockwise.circle"_s, secondaryTint(), refreshSymbolSize,
                                     tr("Refresh now"), tr("Refresh now"), bar);
    refresh->setObjectName(u"refreshButton"_s);
    connect(refresh, &QToolButton::clicked, this, [this] { m_controller.refreshStatus(); });
    row->addWidget(refresh);
    return bar;
}

QWidget* ProcessListView::buildList()
{
    auto* list = new BorderedPanel(0, this);
    list->setObjectName(u"processList"_s);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(1, 1, 1, 1);
    rows->setSpacing(0);
    // The handlers below capture the process by value, because the loop's reference is gone by the
    // time a button is clicked.
    for (const ServerProcess& process : managedProcesses()) {
        // A divider goes before each row but the first, so three rows get two dividers.
        if (!m_rows.isEmpty())
            rows->addWidget(divider(list));
        auto* row = new ProcessRow(process, list);
        // Starting interrupts nobody and needs no question; stopping and restarting are confirmed
        // first.
        connect(row, &ProcessRow::startClicked, this,
                [this, process] { m_controller.runProcessCommand(u"START"_s, process); });
        connect(row, &ProcessRow::stopClicked, this, [this, process] { confirm(process, u"STOP"_s); });
        connect(row, &ProcessRow::restartClicked, this, [this, process] { confirm(process, u"RESTART"_s); });
        connect(row, &ProcessRow::autoRestartToggled, this, [this, process](bool enabled) {
            m_controller.setAutoRestart(process, enabled);
            // The checkbox shows the known option, which the change updates when it is read back.
            render();
        });
        rows->addWidget(row);
        m_rows.append(row);
    }
    return list;
}

// Returns null for an ID that has no row, so callers have to test the result.
ProcessRow* ProcessListView::row(const QString& processID) const
{
    for (ProcessRow* row : m_rows) {
        if (row->process().id == processID)
            return row;
    }
    return nullptr;
}

void ProcessListView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Asks for the settings each time the sheet is opened, but not when the window system merely
    // restores it.
    if (!event->spontaneous())
        m_controller.refreshAutoRestartSettings();
}

void ProcessListView::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The message's colour comes from the palette, which changes with the appearance.
    if (event->type() == QEvent::PaletteChange && m_message)
        render();
}

void ProcessListView::render()
{
    // Taken once per pass, so that the rows are all judged by the same status, busy process and
    // settings.
    const ProcessListContext context{m_controller.isFmsadminAvailable(), m_controller.status(),
                                     m_controller.busyProcessID(), m_controller.autoRestartSettings()};
    // The const view keeps the loop from detaching the list, which would copy it for nothing.
    for (ProcessRow* row : std::as_const(m_rows))
        row->render(processRowState(row->process(), m_controller.isRunning(row->process()), context));

    m_message->setText(processMessageLine(m_controller.processMessage()));
    // The new colour is derived from the dialog's palette, not from the label's, whose WindowText
    // was overwritten by the previous pass. Setting it on the label sends the palette event there
    // and not to this dialog, so changeEvent() does not call render() in a circle.
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::WindowText, m_controller.processMessageIsError()
                                               ? namedColor(NamedColor::red, this->palette())
                                               : secondaryColor(this->palette()));
    m_message->setPalette(palette);
    // The height follows the content: the message may take a second line.
    QLayout* column = layout();
    // A wrapped label's height depends on its width, so the layout is asked for the height at the
    // sheet's fixed width. Its plain size hint serves only when nothing in it wraps.
    const int height = column->hasHeightForWidth() ? column->totalHeightForWidth(sheetWidth)
                                                   : column->totalSizeHint().height();
    // The layout's minimum is the floor, so that no row is squeezed.
    setFixedHeight(qMax(height, column->totalMinimumSize().height()));
}

void ProcessListView::confirm(const ServerProcess& process, const QString& verb)
{
    // One question at a time: while an alert is open, further stop and restart clicks are dropped
    // and the first action stays pending.
    if (m_alert)
        return;
    // The action is kept in a member so that the wording of the alert and the command sent later
    // come from the same process and verb.
    m_pending = PendingProcessAction{process, verb};
    const ProcessConfirmation texts = processConfirmation(*m_pending);
    m_alert = new ConfirmationAlert(this, texts.title, texts.message, texts.button);
    m_alert->ask(
        [this] {
            // Runs for the confirming button alone. The command depends on the pending action
            // still being there, so the closing callback, which clears it, must come after this
            // one.
            if (m_pending)
                m_controller.runProcessCommand(m_pending->verb, m_pending->process);
        },
        [this] {
            // Clearing both members makes the next click able to open a new alert. The pointer is
            // only let go here, not deleted.
            m_pending.reset();
            m_alert = nullptr;
        });
}
