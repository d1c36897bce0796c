#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

// The running time of a command, counted from its start: ticked() comes just after each whole
// second since `since`, so a display that reads seconds() then never shows the same second twice
// nor skips one, however late or early a timer fires.
class ElapsedClock : public QObject {
    Q_OBJECT
public:
    explicit ElapsedClock(QObject* parent = nullptr);

    // Follows a command that started at `since`; an invalid time stops the clock.
    void follow(const QDateTime& since);
    bool isRunning() const { return m_since.isValid(); }
    // Whole seconds since the start; 0 while stopped.
    qint64 seconds() const;

Q_SIGNALS:
    void ticked();

private:
    void scheduleNextTick();

    QDateTime m_since;
    QTimer m_timer;
};
