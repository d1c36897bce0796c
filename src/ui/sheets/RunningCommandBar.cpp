/*
 * Shows how long a server command has been running, next to a button that cancels it, and hides
 * itself while none of the given groups has one running. The controller's change signal and the
 * clock's ticks both lead to render(). That asks runningGroup() afresh each time, so the running
 * group is never stored here.
 */
#include "RunningCommandBar.h"

#include "StatusPresentation.h"
#include "TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

RunningCommandBar::RunningCommandBar(ServerController& controller, QList<ServerController::RowGroup> groups,
                                     QWidget* parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_groups(std::move(groups))
    , m_label(new QLabel(this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(u"runningCommandBar"_s);
    m_label->setObjectName(u"runningTimeLabel"_s);
    m_label->setFont(TextStyles::caption());
    m_cancel->setObjectName(u"cancelRowCommandButton"_s);
    m_cancel->setToolTip(tr("End the command that is running"));
    m_cancel->setAutoDefault(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(m_label);
    row->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // The group is looked up at the moment of the click, so a command that has just ended
        // leaves nothing to cancel.
        if (const auto group = runningGroup())
            m_controller.cancelRowCommand(*group);
    });
    connect(&m_controller, &ServerController::rowCommandsChanged, this, &RunningCommandBar::render);
    connect(&m_clock, &ElapsedClock::ticked, this, &RunningCommandBar::render);
    render();
}

std::optional<ServerController::RowGroup> RunningCommandBar::runningGroup() const
{
    std::optional<ServerController::RowGroup> found;
    QDateTime earliest;
    for (const ServerController::RowGroup group : m_groups) {
        const QDateTime since = m_controller.rowCommandSince(group);
        // Starts of 10:00:05 and 10:00:02 give the second group; equal starts keep the one listed
        // first, as only an earlier time replaces it.
        if (since.isValid() && (!earliest.isValid() || since < earliest)) {
            earliest = since;
            found = group;
        }
    }
    return found;
}

void RunningCommandBar::render()
{
    const auto group = runningGroup();
    // With nothing running the clock is handed an invalid time.
    m_clock.follow(group ? m_controller.rowCommandSince(*group) : QDateTime());
    setVisible(group.has_value());
    if (group)
        m_label->setText(tr("Working\u2026 %1").arg(elapsedText(m_clock.seconds())));
}
