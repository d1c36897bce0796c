/*
 * Lays out the main window and ties it to the controller. A click on a command button goes to
 * runCommand, which calls the controller at once or asks first through confirm; the controller's
 * change signal then leads back to render, which refreshes the spinner, buttons, status and log.
 * Sheets follow a second loop: a setter stores a flag and emits a signal, and the sheet host reads
 * the flags back through its bindings. Automatic refreshing begins after the first paint that
 * follows a show and ends when the program hides the view.
 */
#include "ContentView.h"

#include "AppIcon.h"
#include "ApplicationShell.h"
#include "BusySpinner.h"
#include "ClientListView.h"
#include "ConfirmationAlert.h"
#include "DatabaseListView.h"
#include "EventLog.h"
#include "EventLogView.h"
#include "HealthSection.h"
#include "LogCard.h"
#include "MeasuredLabel.h"
#include "ProcessListView.h"
#include "ScheduleListView.h"
#include "SectionCard.h"
#include "ServerController.h"
#include "SettingsView.h"
#include "SheetHost.h"
#include "StatusSection.h"
#include "SymbolWidgets.h"
#include "TextStyles.h"
#include "UpdateCheckView.h"
#include "UpdateChecker.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int windowPadding = 20;
constexpr int sectionSpacing = 20;
constexpr int headerIconSize = 40;
constexpr int toolSymbolSize = 18;

QLabel* cardText(const QString& text, QWidget* parent)
{
    auto* label = new MeasuredLabel(text, parent);
    label->setFont(TextStyles::caption());
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    return label;
}

// The row has no parent yet: the caller must add it to a card's column, which then takes
// ownership.
QHBoxLayout* buttonRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    return row;
}

} // namespace

// The controller, update checker and shell are held by reference and not owned, so they must
// outlive the view. The widgets are built before the first render, which uses the spinner, status
// section and log without checking for null.
ContentView::ContentView(ServerController& controller, UpdateChecker& updateChecker, ApplicationShell& shell,
                         QWidget* parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_updateChecker(updateChecker)
    , m_shell(shell)
{
    setObjectName(u"contentView"_s);
    // 440 for the column plus 20 on either side makes 480; sizeHint uses the same sum and has to
    // stay in step with it.
    setFixedWidth(contentWidth + 2 * windowPadding);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(windowPadding, windowPadding, windowPadding, windowPadding);
    column->setSpacing(sectionSpacing);
    column->addWidget(buildHeader());
    m_status = new StatusSection(m_controller, m_controller.serverName(), this);
    column->addWidget(m_status);
    // Without a monitor healthSection() returns null and neither request signal is wired, but the
    // events and schedules sheets can still be opened through their public setters.
    if (HealthMonitor* health = m_shell.health()) {
        m_health = new HealthSection(*health, this);
        column->addWidget(m_health);
        connect(m_health, &HealthSection::eventsRequested, this, &ContentView::openEventsSheet);
        connect(m_health, &HealthSection::schedulesRequested, this, &ContentView::openSchedulesSheet);
    }
    column->addWidget(buildDatabaseCard());
    column->addWidget(buildServiceCard());
    m_log = new LogCard(m_controller, this);
    column->addWidget(m_log);
    column->addStretch(1);

    connect(m_status, &StatusSection::clientListRequested, this, [this] { setShowClientList(true); });
    connect(m_status, &StatusSection::databaseListRequested, this, [this] { setShowDatabaseList(true); });

    // Each binding holds a name, a getter for whether the sheet should be open, a function that
    // clears that state and a factory for the sheet's widget. The state of the first two lives in
    // the controller and the update checker, that of the other five in this view's flags.
    m_sheets = new SheetHost(this);
    m_sheets->addBinding({u"settingsSheet"_s, [this] { return m_controller.showSettings(); },
                          [this] { m_controller.setShowSettings(false); },
                          [this](QWidget* window) {
                              return new SettingsView(m_controller, m_updateChecker, m_shell, window);
                          }});
    m_sheets->addBinding({u"updateSheet"_s, [this] { return m_updateChecker.showSheet(); },
                          [this] { m_updateChecker.setShowSheet(false); },
                          [this](QWidget* window) { return new UpdateCheckView(m_updateChecker, window); }});
    m_sheets->addBinding({u"clientListSheet"_s, [this] { return m_showClientList; },
                          [this] { setShowClientList(false); },
                          [this](QWidget* window) { return new ClientListView(m_controller, window); }});
    m_sheets->addBinding({u"processListSheet"_s, [this] { return m_showProcessList; },
                          [this] { setShowProcessList(false); },
                          [this](QWidget* window) { return new ProcessListView(m_controller, window); }});
    m_sheets->addBinding({u"databaseListSheet"_s, [this] { return m_showDatabaseList; },
                          [this] { setShowDatabaseList(false); },
                          [this](QWidget* window) { return new DatabaseListView(m_controller, window); }});
    m_sheets->addBinding(
        {u"eventLogSheet"_s, [this] { return m_showEventLog; }, [this] { setShowEventLog(false); },
         [this](QWidget* window) {
             // The path is worked out when the sheet is created, so it uses the server folder
             // known at that moment and not the one from the view's construction.
             return new EventLogView(eventLogPath(m_controller.tools().serverFolder), window);
         }});
    m_sheets->addBinding({u"scheduleListSheet"_s, [this] { return m_showScheduleList; },
                          [this] { setShowScheduleList(false); },
                          [this](QWidget* window) { return new ScheduleListView(m_controller, window); }});
    // The host learns of a changed state only through these connections, so a further sheet needs
    // both a binding above and a connection here.
    connect(&m_controller, &ServerController::showSettingsChanged, m_sheets, &SheetHost::sync);
    connect(&m_updateChecker, &UpdateChecker::showSheetChanged, m_sheets, &SheetHost::sync);
    connect(this, &ContentView::showClientListChanged, m_sheets, &SheetHost::sync);
    connect(this, &ContentView::showProcessListChanged, m_sheets, &SheetHost::sync);
    connect(this, &ContentView::showDatabaseListChanged, m_sheets, &SheetHost::sync);
    connect(this, &ContentView::showEventLogChanged, m_sheets, &SheetHost::sync);
    connect(this, &ContentView::showScheduleListChanged, m_sheets, &SheetHost::sync);

    connect(&m_controller, &ServerController::changed, this, &ContentView::render);
    // Connecting does not replay earlier signals, so the state that already holds is drawn by this
    // direct call.
    render();
}

// The child widgets are deleted by the QWidget destructor, after this class's own members are gone
// but before QObject drops its connections. Relying on that automatic disconnection would
// therefore be too late.
ContentView::~ContentView()
{
    // A sheet closing as the window goes tells the controller, whose answer must not reach the
    // half-dismantled view.
    disconnect(&m_controller, nullptr, this, nullptr);
}

QWidget* ContentView::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);

    m_iconButton = new QToolButton(header);
    m_iconButton->setObjectName(u"appIconButton"_s);
    m_iconButton->setAutoRaise(true);
    m_iconButton->setIcon(AppIcon::icon());
    m_iconButton->setIconSize(QSize(headerIconSize, headerIconSize));
    m_iconButton->setAccessibleName(tr("About Vantorel"));
    m_iconButton->setToolTip(tr("About Vantorel"));
    m_iconButton->setCursor(Qt::PointingHandCursor);
    connect(m_iconButton, &QToolButton::clicked, this, [this] { m_shell.showAbout(); });
    row->addWidget(m_iconButton);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto* name = new QLabel(u"Vantorel"_s, header);
    name->setObjectName(u"appName"_s);
    name->setFont(TextStyles::title2());
    auto* version = new QLabel(versionText(), header);
    version->setObjectName(u"appVersion"_s);
    version->setFont(TextStyles::caption());
    version->setForegroundRole(QPalette::PlaceholderText);
    titles->addWidget(name);
    titles->addWidget(version);
    row->addLayout(titles);
    // Takes up the spare width, which keeps the titles at the leading edge and the spinner and
    // tool buttons at the trailing one.
    row->addStretch(1);

    m_spinner = new BusySpinner(header);
    m_spinner->setObjectName(u"busySpinner"_s);
    row->addWidget(m_spinner);

    m_processesButton = new SymbolButton(u"square.stack.3d.up"_s, secondaryTint(), toolSymbolSize,
                                         tr("Server processes"), tr("Server processes"), header);
    m_processesButton->setObjectName(u"processesButton"_s);
    connect(m_processesButton, &QToolButton::clicked, this, [this] { setShowProcessList(true); });
    row->addWidget(m_processesButton);

    m_settingsButton = new SymbolButton(u"gearshape"_s, secondaryTint(), toolSymbolSize, tr("Settings"),
                                        tr("Settings"), header);
    m_settingsButton->setObjectName(u"settingsButton"_s);
    connect(m_settingsButton, &QToolButton::clicked, this, [this] { m_controller.setShowSettings(true); });
    row->addWidget(m_settingsButton);
    return header;
}

// Creates a button and enters it in m_commands, the map that render walks to enable and disable
// buttons; one made any other way would miss those updates. A second call for the same command
// would replace the entry and leave the earlier button out of render's reach.
ActionButton* ContentView::addCommand(ServerCommand command, const QString& title,
                                      const QString& accessibleName, const QString& symbol, NamedColor color,
                                      QWidget* parent)
{
    // The colour is passed as a function of the palette and not as a fixed value, so it can be
    // worked out again for a different palette.
    auto* button = new ActionButton(
        title, symbol, [color](const QPalette& palette) { return namedColor(color, palette); }, parent);
    // Both cards have a Start and a Stop: the card that tells them apart on screen is not read out
    // with the button.
    button->setAccessibleName(accessibleName);
    connect(button, &QPushButton::clicked, this, [this, command] { runCommand(command); });
    m_commands[command] = button;
    return button;
}

QWidget* ContentView::buildDatabaseCard()
{
    auto* card = new SectionCard(tr("Database Server"), this);
    card->setObjectName(u"databaseCard"_s);
    card->column()->addWidget(cardText(tr("Controls the FileMaker Database Server that hosts your files. "
                                          "Requires Admin Console credentials."),
                                       card));
    QHBoxLayout* row = buttonRow();
    // Equal stretch factors divide the width left over by the two 12-pixel gaps evenly among the
    // three buttons, as far as their minimum sizes allow.
    row->addWidget(addCommand(ServerCommand::start, tr("Start"), tr("Start Database Server"), u"play.fill"_s,
                              NamedColor::green, card),
                   1);
    row->addWidget(addCommand(ServerCommand::stop, tr("Stop"), tr("Stop Database Server"), u"stop.fill"_s,
                              NamedColor::red, card),
                   1);
    row->addWidget(addCommand(ServerCommand::restart, tr("Restart"), tr("Restart Database Server"),
                              u"arrow.clockwise"_s, NamedColor::orange, card),
                   1);
    card->column()->addLayout(row);
    return card;
}

QWidget* ContentView::buildServiceCard()
{
    auto* card = new SectionCard(tr("Server Service"), this);
    card->setObjectName(u"serviceCard"_s);
    // The service label is read once, while the card is built; render does not touch this text.
    card->column()->addWidget(
        cardText(tr("Controls the underlying %1 background service. Requires administrator authentication.")
                     .arg(m_controller.tools().serviceLabel),
                 card));
    QHBoxLayout* row = buttonRow();
    row->addWidget(addCommand(ServerCommand::startService, tr("Start"), tr("Start service"), u"bolt.fill"_s,
                              NamedColor::green, card),
                   1);
    row->addWidget(addCommand(ServerCommand::stopService, tr("Stop"), tr("Stop service"),
                              u"bolt.slash.fill"_s, NamedColor::red, card),
                   1);
    card->column()->addLayout(row);
    return card;
}

// The lookup throws std::out_of_range for a command without a button. The two card builders
// register all five commands during construction, so each of them can be found afterwards.
ActionButton* ContentView::commandButton(ServerCommand command) const
{
    return m_commands.at(command);
}

// Null while no question is open. The conversion to QMessageBox needs the full definition of
// ConfirmationAlert, which the header only declares, so the body has to be here.
QMessageBox* ContentView::confirmationAlert() const
{
    return m_alert;
}

// The flag is stored before the signal goes out because the sheet host reads it back through its
// binding during sync. The signal is emitted even when the value stays the same, and the other
// four sheet setters work alike.
void ContentView::setShowClientList(bool value)
{
    m_showClientList = value;
    Q_EMIT showClientListChanged();
}

void ContentView::setShowProcessList(bool value)
{
    m_showProcessList = value;
    Q_EMIT showProcessListChanged();
}

void ContentView::setShowDatabaseList(bool value)
{
    m_showDatabaseList = value;
    Q_EMIT showDatabaseListChanged();
}

void ContentView::setShowEventLog(bool value)
{
    m_showEventLog = value;
    Q_EMIT showEventLogChanged();
}

void ContentView::setShowScheduleList(bool value)
{
    m_showScheduleList = value;
    Q_EMIT showScheduleListChanged();
}

QString ContentView::versionText()
{
    const QString version = QApplication::applicationVersion();
    return tr("Version %1").arg(version.isEmpty() ? u"—"_s : version);
}

void ContentView::openEventsSheet()
{
    setShowEventLog(true);
}

void ContentView::openSchedulesSheet()
{
    setShowScheduleList(true);
}

// Both start commands go straight to the controller, while the three that interrupt something
// running go through confirm. Whether the command is enabled is not checked here: a disabled
// button stops clicks, but a direct caller gets past that and meets only the controller's guards.
void ContentView::runCommand(ServerCommand command)
{
    switch (command) {
    case ServerCommand::start:
        m_controller.start();
        break;
    case ServerCommand::stop:
        confirm(PendingAction::stop);
        break;
    case ServerCommand::restart:
        confirm(PendingAction::restart);
        break;
    case ServerCommand::startService:
        m_controller.startService();
        break;
    case ServerCommand::stopService:
        confirm(PendingAction::stopService);
        break;
    }
}

void ContentView::confirm(PendingAction action)
{
    // One question at a time: a request made while an alert is open is dropped, even if it is for
    // another action, so the pending action always belongs to the alert on screen.
    if (m_alert)
        return;
    m_confirmAction = action;
    const Confirmation texts = confirmationFor(action);
    m_alert = new ConfirmationAlert(this, texts.title, texts.message, texts.destructiveButton);
    // The first handler carries out the action and the second clears the pending state. The first
    // needs m_confirmAction still set; if the second ran before it, the command would be skipped
    // without a message.
    m_alert->ask(
        [this] {
            // The command runs with whatever state holds now; the controller's own guards apply.
            if (!m_confirmAction)
                return;
            switch (*m_confirmAction) {
            case PendingAction::stop:
                m_controller.stop();
                break;
            case PendingAction::restart:
                m_controller.restart();
                break;
            case PendingAction::stopService:
                m_controller.stopService();
                break;
            }
        },
        [this] {
            // Both members are reset together: the empty action ends what confirmAction() reports,
            // and the null pointer lets the next confirm through. The alert is only forgotten
            // here, not deleted.
            m_confirmAction.reset();
            m_alert = nullptr;
        });
}

// Reads the whole state afresh instead of tracking what changed, so it can be called at any time
// after construction. The health section is left out because it redraws itself on its own
// monitor's signal.
void ContentView::render()
{
    m_spinner->setActive(m_controller.isBusy());
    // Filled by position, so the order must match the fields of CommandContext; the last three are
    // bools, and swapping them would still compile. With a running server, a completed check, no
    // command in flight and no usable fmsadmin, only the stop-service button ends up enabled.
    const CommandContext context{m_controller.status(), m_controller.lastChecked().isValid(),
                                 m_controller.isBusy(), m_controller.isFmsadminAvailable()};
    for (const auto& [command, button] : m_commands)
        button->setEnabled(isCommandEnabled(command, context));
    m_status->render();
    m_log->render();
}

// Spontaneous events come from the window system, the others from the program showing or hiding
// the widget; only the latter kind arms the refresh here or stops it in hideEvent.
void ContentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Minimising and restoring the window neither stops nor restarts the refresh. The refresh
    // starts once the window has been drawn on screen (paintEvent), so the window appears without
    // waiting for the process checks.
    if (!event->spontaneous())
        m_refreshOnPaint = true;
}

void ContentView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_refreshOnPaint)
        return;
    // Cleared at once, so that of the many paints a shown window gets only the first one starts
    // the refresh.
    m_refreshOnPaint = false;
    // The zero timer lets this paint finish and return to the event loop before the refresh
    // starts. With the view as context object, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // The view may be hidden between the paint and this call. hideEvent has then already
        // stopped the refresh, and without the check it would start again for a hidden window.
        if (isVisible())
            m_controller.startAutoRefresh();
    });
}

void ContentView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        m_refreshOnPaint = false;
        m_controller.stopAutoRefresh();
    }
}

// Wrapped texts make the height depend on the width, so it is asked for at the fixed width of 480,
// padding included.
QSize ContentView::sizeHint() const
{
    const int width = contentWidth + 2 * windowPadding;
    return {width, layout()->totalHeightForWidth(width)};
}

// The same as the preferred size, so that whatever honours it does not squeeze the cards and their
// wrapped texts.
QSize ContentView::minimumSizeHint() const
{
    return sizeHint();
}
