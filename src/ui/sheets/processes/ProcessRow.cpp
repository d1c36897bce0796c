#include "ProcessRow.h"

#include "BusySpinner.h"
#include "ProcessButton.h"
#include "StatusDot.h"
#include "TextStyles.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int itemSpacing = 10;
constexpr int buttonSpacing = 14;
constexpr int dotSize = 9;
} // namespace

ProcessRow::ProcessRow(const ServerProcess& process, QWidget* parent)
    : QWidget(parent)
    , m_process(process)
    , m_dot(new StatusDot(this))
{
    setObjectName(u"processRow_"_s + process.id);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 7, 10, 7);
    row->setSpacing(itemSpacing);

    m_dot->setFixedSize(dotSize, dotSize);
    row->addWidget(m_dot, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* name = new QLabel(process.name, this);
    name->setObjectName(u"processName"_s);
    m_status = new QLabel(this);
    m_status->setObjectName(u"statusText"_s);
    m_status->setFont(TextStyles::caption());
    m_status->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(name);
    texts->addWidget(m_status);
    row->addLayout(texts);
    row->addStretch(1);

    if (process.supportsAutoRestart) {
        m_autoRestart = new QCheckBox(tr("Auto-restart"), this);
        m_autoRestart->setObjectName(u"autoRestartBox"_s);
        // Every row has one: the name says which process it restarts.
        m_autoRestart->setAccessibleName(tr("Auto-restart %1").arg(process.name));
        m_autoRestart->setFont(TextStyles::caption());
        m_autoRestart->setToolTip(tr("Restart this process automatically if it stops unexpectedly"));
        // Toggled, not clicked: a screen reader or switch device changes the box without a click.
        // What render() shows is blocked from it, so a refresh never sends a command.
        connect(m_autoRestart, &QCheckBox::toggled, this, &ProcessRow::autoRestartToggled);
        row->addWidget(m_autoRestart, 0, Qt::AlignVCenter);
        keepCheckBoxVisible();
    }

    m_buttons = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(buttonSpacing);
    m_start = addButton(u"startButton"_s, u"play.fill"_s, NamedColor::green, tr("Start"));
    m_stop = addButton(u"stopButton"_s, u"stop.fill"_s, NamedColor::red, tr("Stop"));
    m_restart = addButton(u"restartButton"_s, u"arrow.clockwise"_s, NamedColor::orange, tr("Restart"));
    for (ProcessButton* button : {m_start, m_stop, m_restart})
        buttons->addWidget(button);
    connect(m_start, &QToolButton::clicked, this, &ProcessRow::startClicked);
    connect(m_stop, &QToolButton::clicked, this, &ProcessRow::stopClicked);
    connect(m_restart, &QToolButton::clicked, this, &ProcessRow::restartClicked);
    row->addWidget(m_buttons, 0, Qt::AlignVCenter);

    // Takes the buttons' place while the row's command runs, at the same width so nothing moves.
    m_spinner = new BusySpinner(this);
    m_spinner->setObjectName(u"progress"_s);
    m_spinner->setActive(true);
    m_spinner->setActiveName(tr("%1: working").arg(process.name));
    auto* spinnerBox = new QWidget(this);
    spinnerBox->setObjectName(u"progressBox"_s);
    auto* spinnerLayout = new QHBoxLayout(spinnerBox);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    spinnerLayout->addStretch(1);
    spinnerLayout->addWidget(m_spinner);
    spinnerLayout->addStretch(1);
    spinnerBox->setFixedWidth(m_buttons->sizeHint().width());
    spinnerBox->hide();
    row->addWidget(spinnerBox, 0, Qt::AlignVCenter);
}

ProcessButton* ProcessRow::addButton(const QString& objectName, const QString& symbol, NamedColor color,
                                     const QString& help)
{
    auto* button = new ProcessButton(symbol, color, help, help + u' ' + m_process.name, m_buttons);
    button->setObjectName(objectName);
    return button;
}

void ProcessRow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        keepCheckBoxVisible();
}

void ProcessRow::keepCheckBoxVisible()
{
    if (!m_autoRestart)
        return;
    // The rows lie on the base colour, which is also what the style fills a checkbox with; its
    // outline comes from the window colour. In a dark palette the two nearly meet, so the empty box
    // would vanish: it is filled with the window colour there instead.
    QPalette boxPalette = palette();
    if (isDarkPalette(boxPalette))
        boxPalette.setColor(QPalette::Base, boxPalette.color(QPalette::Window).lighter(125));
    m_autoRestart->setPalette(boxPalette);
}

void ProcessRow::render(const ProcessRowState& state)
{
    m_dot->setColor(state.running ? NamedColor::green : NamedColor::gray);
    m_status->setText(state.statusText);
    m_start->setEnabled(state.startEnabled);
    m_stop->setEnabled(state.stopEnabled);
    m_restart->setEnabled(state.restartEnabled);
    m_buttons->setVisible(!state.busy);
    m_spinner->parentWidget()->setVisible(state.busy);
    if (m_autoRestart) {
        const QSignalBlocker blocker(m_autoRestart);
        m_autoRestart->setChecked(state.autoRestartChecked);
        m_autoRestart->setEnabled(state.autoRestartEnabled);
    }
}
