#include "BackgroundTask.h"

#include "ProcessRunner.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace {

void finishAll();

struct Pool {
    Pool()
    {
        // Threads are cheap next to a blocked refresh: never let waiting tasks queue behind a hung one.
        threads.setMaxThreadCount(512);
        threads.setExpiryTimeout(10000);
        // The tasks end with the application object, not with the process: a task still at work
        // when the process's own cleanup begins would use libraries whose objects are already gone
        // (a certificate read started moments before quitting crashed the program on its way out).
        qAddPostRoutine(finishAll);
    }
    ~Pool() { finish(); }
    void finish()
    {
        // At exit no tool may keep the program alive: reads are ended and changes let go on
        // their own, so joining the threads waits for no child.
        ProcessRunner::terminateAll();
        threads.waitForDone();
    }
    QThreadPool threads;
};

Q_GLOBAL_STATIC(Pool, globalPool)

void finishAll()
{
    if (Pool* pool = globalPool())
        pool->finish();
}

} // namespace

QThreadPool* BackgroundTask::pool()
{
    return &globalPool()->threads;
}
