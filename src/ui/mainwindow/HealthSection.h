#pragma once

#include "HealthItems.h"
#include "SectionCard.h"

#include <array>

class HealthMonitor;
class QLabel;
class QPushButton;
class StatusDot;
class SymbolButton;

// The main window's Health card: one line per watched item with its coloured mark, the reason as
// tooltip and accessible description; a button to the server's events beside their count, one to
// the backup schedules, and one that reads everything again now.
class HealthSection : public SectionCard {
    Q_OBJECT
public:
    explicit HealthSection(HealthMonitor& monitor, QWidget* parent = nullptr);

    // Shows the monitor's current items.
    void render();

    QLabel* itemLabel(HealthItemKind kind) const { return m_rows[qsizetype(kind)].label; }
    StatusDot* itemDot(HealthItemKind kind) const { return m_rows[qsizetype(kind)].dot; }

Q_SIGNALS:
    void eventsRequested();
    void schedulesRequested();

private:
    struct Row {
        StatusDot* dot = nullptr;
        QLabel* label = nullptr;
    };

    HealthMonitor& m_monitor;
    std::array<Row, 4> m_rows;
    SymbolButton* m_checkNow;
    SymbolButton* m_eventsButton;
    QPushButton* m_schedulesButton;
};
