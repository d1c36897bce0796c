#pragma once

// Shared by the two start-up probes: waits for the first paint of a window, then prints the
// CLOCK_MONOTONIC time of that moment in nanoseconds and quits. The benchmark started the probe
// and compares that time with its own clock at the spawn.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <time.h>

class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QApplication& app)
        : QObject(&app)
    {
        app.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && qobject_cast<QWidget*>(watched)) {
            m_seen = true;
            // Runs once the paint in progress has been delivered.
            QTimer::singleShot(0, this, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};
