#include "BackgroundTask.h"

#include "ProcessRunner.h"

#include <QThreadPool>

namespace {

struct Pool {
    Pool()
    {
        // Threads are cheap next to a blocked refresh: never let waiting tasks queue behind a hung one.
        threads.setMaxThreadCount(512);
        threads.setExpiryTimeout(10000);
    }
    ~Pool()
    {
        // At exit no tool may keep the program alive: reads are ended and changes let go on
        // their own, so joining the threads waits for no child.
        ProcessRunner::terminateAll();
        threads.waitForDone();
    }
    QThreadPool threads;
};

Q_GLOBAL_STATIC(Pool, globalPool)

} // namespace

QThreadPool* BackgroundTask::pool()
{
    return &globalPool()->threads;
}
