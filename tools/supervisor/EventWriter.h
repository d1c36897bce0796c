#pragma once

#include "SimLayout.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>

// Keeps the simulated server's Event.log going: a day of history when the log is new, a start
// line at every start, a line for each command that changes the server, and every few seconds a
// client coming or going or a backup; with the errors switch on, an Error and a Warning as well.
class EventWriter : public QObject {
    Q_OBJECT
public:
    explicit EventWriter(const SimLayout& layout, int intervalMs = defaultIntervalMs,
                         QObject* parent = nullptr);

    static constexpr int defaultIntervalMs = 15000;

    // Logs what a command of the journal did to the server, when it did something.
    void recordCommand(const QJsonObject& journalEntry);

private:
    void tick();
    void write(const QString& lines);

    SimLayout m_layout;
    QString m_path;
    QTimer m_timer;
    int m_ticks = 0;
};
