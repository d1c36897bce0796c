#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>
#include <utility>

class QThreadPool;

namespace BackgroundTask {

// The pool every external program runs on. It grows to one thread per task in flight, so a tool
// that never exits ties up only its own thread and delays nothing else.
QThreadPool* pool();

// Runs `work` on the background pool and hands its result to `handler` on `context`'s thread.
// `context` is held weakly: when it is destroyed first, the result is dropped and `handler` never runs.
template <typename Work, typename Handler> void run(QObject* context, Work&& work, Handler&& handler)
{
    using Result = std::invoke_result_t<std::decay_t<Work>>;
    auto* watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, handler = std::forward<Handler>(handler)]() mutable {
                         watcher->deleteLater();
                         if (watcher->future().isValid() && watcher->future().resultCount() > 0)
                             handler(watcher->result());
                     });
    watcher->setFuture(QtConcurrent::run(pool(), std::forward<Work>(work)));
}

} // namespace BackgroundTask
