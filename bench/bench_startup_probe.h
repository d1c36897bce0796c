#pragma once

// Shared by the two start-up probes: waits for the first paint of a window, then prints, at that
// moment, the CLOCK_MONOTONIC time in nanoseconds, the process's CPU time in nanoseconds and its
// peak resident memory in KiB (VmHWM), and quits. The benchmark started the probe and compares the
// time with its own clock at the spawn. What the program does after its first frame (the work it
// defers to then, and its teardown) is in what the parent accounts at the exit, not in these.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::printf(
                    "%lld %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec, peakResidentKiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    static long peakResidentKiB()
    {
        long kib = 0;
        if (FILE* status = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, status))
                if (std::strncmp(line, "VmHWM:", 6) == 0)
                    kib = std::atol(line + 6);
            std::fclose(status);
        }
        return kib;
    }

    bool m_seen = false;
};
