#include "ProcessSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A signal handler may only write: the byte names the signal, and the notifier acts on it on the
// GUI thread.
int signalPipe[2] = {-1, -1};

void onSignal(int number)
{
    // The interrupted code may be about to read errno; a full pipe must not change it.
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void setDisposition(int number, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(number, &action, nullptr);
}

} // namespace

ProcessSignals::ProcessSignals(QObject* parent)
    : QObject(parent)
{
    if (signalPipe[0] != -1 || ::pipe(signalPipe) != 0)
        return;
    for (const int fd : signalPipe)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [] {
        char byte = 0;
        if (::read(signalPipe[0], &byte, 1) != 1)
            return;
        if (byte == SIGUSR1) {
            const QByteArray line = heapStatistics() + '\n';
            std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
            std::fflush(stderr);
        } else {
            QCoreApplication::quit();
        }
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGUSR1})
        ::sigaction(number, &action, nullptr);
}

ProcessSignals::~ProcessSignals()
{
    if (!m_notifier)
        return;
    // Back to the defaults before the pipe goes, so a late signal still ends the process; a late
    // request for statistics is ignored, as before the handler was set.
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        setDisposition(number, SIG_DFL);
    setDisposition(SIGUSR1, SIG_IGN);
    delete m_notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void ProcessSignals::prepareAtStart()
{
    setDisposition(SIGUSR1, SIG_IGN);
    // Inherited as ignored, SIGCHLD would have the system reap every child and lose its status.
    struct sigaction current = {};
    if (::sigaction(SIGCHLD, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
        setDisposition(SIGCHLD, SIG_DFL);
}

QByteArray ProcessSignals::heapStatistics()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 info = ::mallinfo2();
    return "heap: in-use " + QByteArray::number(quint64(info.uordblks + info.hblkhd)) + " arena " +
           QByteArray::number(quint64(info.arena)) + " mmapped " + QByteArray::number(quint64(info.hblkhd)) +
           " free " + QByteArray::number(quint64(info.fordblks));
#else
    return "heap: unavailable";
#endif
}
