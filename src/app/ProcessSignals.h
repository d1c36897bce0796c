#pragma once

#include <QObject>

class QSocketNotifier;

// Handles the signals a long-running desktop program is sent on Linux, on the GUI thread:
// SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C, a service manager stopping it) quit the
// event loop, so windows close and tools are ended as when the user quits; SIGUSR1 writes one
// line of heap statistics to standard error, so memory can be watched from outside over days
// without a debugger.
class ProcessSignals : public QObject {
    Q_OBJECT
public:
    explicit ProcessSignals(QObject* parent = nullptr);
    ~ProcessSignals() override;

    // Called first thing at start, before anything can take a while: a request for statistics
    // that comes before the handler is set is ignored instead of ending the program, and children's
    // exit statuses are kept even when the program was started with SIGCHLD ignored.
    static void prepareAtStart();

    // One line: the bytes malloc counts as in use and what it holds from the system, e.g.
    // "heap: in-use 1234 arena 5678 mmapped 0 free 42". glibc counts the freed blocks it keeps in
    // each thread's own cache as in use, so the figure creeps up while those caches fill.
    static QByteArray heapStatistics();

private:
    QSocketNotifier* m_notifier = nullptr;
};
