/*
 * Builds a card with one row, a coloured dot and a text, for each kind of health item and keeps
 * the rows in step with the monitor. The constructor creates and connects the widgets, and render
 * fills them, once at the end of construction and again on each change the monitor reports. The
 * check button calls the monitor directly, while the events and schedules buttons only emit
 * signals for the owner to act on.
 */
#include "HealthSection.h"

#include "HealthMonitor.h"
#include "HealthPresentation.h"
#include "SelectableLabel.h"
#include "StatusDot.h"
#include "SymbolWidgets.h"
#include "TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int symbolSize = 16;

// The name goes to the row's label and, with "Dot" added, to its dot: "healthDisk" and
// "healthDiskDot". A new kind needs a case here, or its label gets an empty name.
const char* objectNameOf(HealthItemKind kind)
{
    switch (kind) {
    case HealthItemKind::disk:
        return "healthDisk";
    case HealthItemKind::backup:
        return "healthBackup";
    case HealthItemKind::certificate:
        return "healthCertificate";
    case HealthItemKind::events:
        return "healthEvents";
    }
    return "";
}

} // namespace

HealthSection::HealthSection(HealthMonitor& monitor, QWidget* parent)
    : SectionCard(tr("Health"), parent)
    , m_monitor(monitor)
    , m_checkNow(new SymbolButton(u"arrow.clockwise"_s, secondaryTint(), symbolSize, tr("Check health now"),
                                  tr("Read disk space, backups, certificate and events again now"), this))
    , m_eventsButton(new SymbolButton(u"list.bullet.rectangle"_s, secondaryTint(), symbolSize,
                                      tr("Server events"), tr("Show the server's events"), this))
    , m_schedulesButton(new QPushButton(tr("Schedules…"), this))
{
    setObjectName(u"healthSection"_s);
    m_checkNow->setObjectName(u"healthCheckNow"_s);
    m_eventsButton->setObjectName(u"healthEventsButton"_s);
    m_schedulesButton->setObjectName(u"healthSchedulesButton"_s);
    m_schedulesButton->setToolTip(tr("Show the server's schedules"));
    m_schedulesButton->setFlat(true);
    m_schedulesButton->setFont(TextStyles::caption());

    auto* accessory = new QWidget(this);
    auto* accessoryRow = new QHBoxLayout(accessory);
    accessoryRow->setContentsMargins(0, 0, 0, 0);
    accessoryRow->setSpacing(6);
    accessoryRow->addWidget(m_schedulesButton);
    accessoryRow->addWidget(m_checkNow);
    setAccessory(accessory);

    for (const HealthItemKind kind : healthItemKinds) {
        // The kind's numeric value is the index, here and in render, so m_rows needs a slot for
        // each value listed in healthItemKinds.
        Row& row = m_rows[qsizetype(kind)];
        row.dot = new StatusDot(this);
        row.dot->setObjectName(QLatin1StringView(objectNameOf(kind)) + u"Dot"_s);
        row.label = new SelectableLabel(this);
        row.label->setObjectName(QLatin1StringView(objectNameOf(kind)));
        row.label->setWordWrap(true);
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        line->addWidget(row.dot, 0, Qt::AlignTop | Qt::AlignHCenter);
        // As tall as its text and centred by the layout: drawn the same whether or not the label
        // has yet built what selecting needs, which places the text a rounding apart in a row
        // that the events button makes taller.
        line->addWidget(row.label, 1, Qt::AlignVCenter);
        // The button was created with the section and merely finds its place here, in the events
        // row alone.
        if (kind == HealthItemKind::events)
            line->addWidget(m_eventsButton, 0, Qt::AlignVCenter);
        column()->addLayout(line);
    }

    // No result is awaited: what the check finds arrives later through the changed signal, which
    // runs render.
    connect(m_checkNow, &QToolButton::clicked, &m_monitor, &HealthMonitor::checkNow);
    connect(m_eventsButton, &QToolButton::clicked, this, &HealthSection::eventsRequested);
    connect(m_schedulesButton, &QPushButton::clicked, this, &HealthSection::schedulesRequested);
    connect(&m_monitor, &HealthMonitor::changed, this, &HealthSection::render);
    render();
}

// Overwrites every row from the monitor's current items and keeps no earlier values, so repeated
// calls do no harm.
void HealthSection::render()
{
    for (const HealthItemKind kind : healthItemKinds) {
        const HealthItem item = m_monitor.item(kind);
        const Row& row = m_rows[qsizetype(kind)];
        row.dot->setColor(healthColor(item.level));
        // The dot conveys its level by colour alone, so the same level is also given as a word for
        // assistive tools.
        row.dot->setAccessibleName(healthLevelName(item.level));
        row.label->setText(item.text);
        row.label->setToolTip(item.reason);
        // The level is read out with the reason; the text is the label's own name.
        row.label->setAccessibleDescription(healthLevelName(item.level) + u": "_s + item.reason);
    }
}
