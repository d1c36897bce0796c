#include "ProcessRunner.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

#ifndef CLOSE_RANGE_CLOEXEC
#define CLOSE_RANGE_CLOEXEC (1U << 2)
#endif

namespace {

// Ends the child and its group. Right after fork the child may not lead its group yet.
bool killChild(pid_t pid)
{
    if (::kill(-pid, SIGKILL) == 0)
        return true;
    return errno == ESRCH && ::kill(pid, SIGKILL) == 0;
}

} // namespace

// The runner's own access to a control's child; the public side only cancels.
struct ProcessRunner::ChildAccess {
    static bool cancelledEarly(RunControl& control)
    {
        std::lock_guard lock(control.m_mutex);
        return control.m_cancelledEarly;
    }
    // Called at once after fork, so a cancel can reach the child from its first instant.
    static void attach(RunControl& control, pid_t pid)
    {
        std::lock_guard lock(control.m_mutex);
        control.m_pid = pid;
        if (control.m_cancelledEarly)
            killChild(pid);
    }
    // Reaps the child if it has ended (or waits for it when `block`), forgetting it under the same
    // lock a cancel takes, so the number is never signalled once it may belong to another process.
    static bool reap(RunControl& control, int* status, bool block)
    {
        std::lock_guard lock(control.m_mutex);
        const pid_t pid = control.m_pid;
        if (pid <= 0)
            return true;
        pid_t reaped = 0;
        do {
            reaped = ::waitpid(pid, status, block ? 0 : WNOHANG);
        } while (reaped < 0 && errno == EINTR);
        if (reaped == 0)
            return false;
        control.m_pid = -1;
        return true;
    }
    static pid_t detach(RunControl& control)
    {
        std::lock_guard lock(control.m_mutex);
        return std::exchange(control.m_pid, -1);
    }
};

namespace {

using ProcessRunner::ChildAccess;
using ProcessRunner::RunControl;

// Reaps children that the runner stopped waiting for: those left running when the program quits,
// and those a SIGKILL has not yet ended (stuck in the kernel). It is never destroyed, so it may
// still be waiting while the program exits.
class Reaper {
public:
    void add(pid_t pid)
    {
        std::lock_guard lock(m_mutex);
        m_pids.push_back(pid);
        if (!m_started) {
            m_started = true;
            std::thread([this] { loop(); }).detach();
        }
        m_wake.notify_one();
    }

private:
    void loop()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_pids.empty(); });
            std::erase_if(m_pids, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
            m_wake.wait_for(lock, milliseconds(200));
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<pid_t> m_pids;
    bool m_started = false;
};

Reaper& reaper()
{
    static auto* instance = new Reaper;
    return *instance;
}

// Readable once terminateAll() has run: every run in flight polls it, so quitting reaches them all
// without a registry.
struct QuitSignal {
    QuitSignal()
    {
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
            fds[0] = fds[1] = -1;
    }
    std::atomic<bool> raised{false};
    int fds[2];
};

QuitSignal& quitSignal()
{
    static auto* instance = new QuitSignal;
    return *instance;
}

int retryOnInterrupt(auto call)
{
    int result = 0;
    do {
        result = int(call());
    } while (result < 0 && errno == EINTR);
    return result;
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Keeps a descriptor clear of 0, 1 and 2, which the child's own streams take over.
int aboveStandardStreams(int fd)
{
    if (fd < 0 || fd > 2)
        return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return moved;
}

bool makePipe(int fds[2])
{
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    fds[0] = aboveStandardStreams(fds[0]);
    fds[1] = aboveStandardStreams(fds[1]);
    return fds[0] >= 0 && fds[1] >= 0;
}

bool readable(int fd)
{
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
}

int openPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

struct Child {
    pid_t pid = -1;
    int out = -1; // read ends; -1 when the output goes to the null device
    int err = -1;
    int launchError = 0;
};

// Everything the child needs is made before fork(): between fork and exec it may only make
// async-signal-safe calls.
Child spawn(const QString& path, const QStringList& arguments, bool discardOutput, bool ignoreBrokenPipe,
            RunControl& control)
{
    Child child;
    std::vector<QByteArray> storage;
    storage.reserve(size_t(arguments.size()) + 1);
    storage.push_back(QFile::encodeName(path));
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int nullDevice = aboveStandardStreams(::open("/dev/null", O_RDWR | O_CLOEXEC));
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    int failure[2] = {-1, -1};
    const bool ready =
        nullDevice >= 0 && makePipe(failure) && (discardOutput || (makePipe(out) && makePipe(err)));
    if (!ready) {
        child.launchError = errno ? errno : EMFILE;
        for (int* fd : {&nullDevice, &out[0], &out[1], &err[0], &err[1], &failure[0], &failure[1]})
            closeFd(*fd);
        return child;
    }
    const int outTarget = discardOutput ? nullDevice : out[1];
    const int errTarget = discardOutput ? nullDevice : err[1];

    // No handler of this program may run in the child before exec replaces it.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        for (int signal = 1; signal < NSIG; ++signal)
            ::sigaction(signal, &action, nullptr);
        if (ignoreBrokenPipe) {
            // Outliving the program means writing into a pipe nobody reads; that must not end it.
            action.sa_handler = SIG_IGN;
            ::sigaction(SIGPIPE, &action, nullptr);
        }
        ::dup2(nullDevice, 0);
        ::dup2(outTarget, 1);
        ::dup2(errTarget, 2);
        // Whatever else is open here, even without close-on-exec, stays with this program: a child
        // that outlives it holds nothing of it.
#ifdef SYS_close_range
        ::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC);
#endif
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(argv[0], argv.data());
        const int error = errno;
        (void)!::write(failure[1], &error, sizeof error);
        ::_exit(127);
    }
    const int forkError = errno;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (pid > 0)
        ChildAccess::attach(control, pid);
    closeFd(nullDevice);
    closeFd(out[1]);
    closeFd(err[1]);
    closeFd(failure[1]);
    if (pid < 0) {
        child.launchError = forkError;
        for (int* fd : {&out[0], &err[0], &failure[0]})
            closeFd(*fd);
        return child;
    }
    // The pipe closes on a successful exec; a failed one sends its errno first.
    int error = 0;
    const int got = retryOnInterrupt([&] { return ::read(failure[0], &error, sizeof error); });
    closeFd(failure[0]);
    if (got == int(sizeof error)) {
        ChildAccess::reap(control, nullptr, true);
        child.launchError = error;
        closeFd(out[0]);
        closeFd(err[0]);
        return child;
    }
    child.pid = pid;
    child.out = out[0];
    child.err = err[0];
    for (const int fd : {child.out, child.err}) {
        if (fd >= 0)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return child;
}

QString launchFailure(const QString& path, QString name, const QString& reason)
{
    if (name.isEmpty())
        name = QFileInfo(path).fileName();
    if (name.isEmpty())
        name = path;
    return QCoreApplication::translate("ProcessRunner", "Failed to launch %1: %2").arg(name, reason);
}

// Decodes one output stream as it arrives, so the raw bytes never pile up next to the text.
class StreamText {
public:
    void append(const QByteArray& bytes)
    {
        if (bytes.isEmpty())
            return;
        // Appending a decoded piece grows the text geometrically; decoding straight into it with
        // += would reserve the exact size each time and copy the whole text on every read.
        m_text.append(m_decoder.decode(bytes));
        m_tail = QByteArray(m_tail + bytes).right(4);
    }
    // The whole stream; what is not UTF-8 reads as replacement characters, an unfinished last
    // sequence (which the decoder keeps waiting for) included.
    QString take()
    {
        if (endsInsideSequence(m_tail))
            m_text.append(QChar::ReplacementCharacter);
        m_tail.clear();
        return std::move(m_text);
    }

private:
    static bool endsInsideSequence(const QByteArray& tail)
    {
        for (qsizetype i = tail.size() - 1, seen = 1; i >= 0; --i, ++seen) {
            const auto byte = static_cast<unsigned char>(tail.at(i));
            if ((byte & 0xC0) == 0x80)
                continue; // a continuation byte: the lead is further back
            if (byte < 0xC2 || byte > 0xF4)
                return false; // not a lead byte: the decoder has already replaced it
            const int length = (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : 4;
            return seen < length;
        }
        return false;
    }

    QStringDecoder m_decoder{QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom};
    QString m_text;
    QByteArray m_tail;
};

QString joinOutput(QString out, QString err)
{
    if (out.isEmpty() && err.isEmpty())
        return u"(no output)"_s;
    if (out.isEmpty())
        return err;
    if (!err.isEmpty()) {
        out += u'\n';
        out += err;
    }
    return out;
}

// Moves what a non-blocking pipe holds into `text`; closes it at its end.
void drain(int& fd, StreamText& text)
{
    char buffer[65536];
    while (fd >= 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(QByteArray(buffer, got));
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            closeFd(fd);
        } else if (errno == EAGAIN) {
            return;
        }
    }
}

// Waits up to `grace` for a child already sent SIGKILL; past it the reaper takes it over.
void reapOrHandOver(RunControl& control, int pidFd, milliseconds grace)
{
    if (pidFd >= 0) {
        pollfd exited{pidFd, POLLIN, 0};
        retryOnInterrupt([&] { return ::poll(&exited, 1, int(grace.count())); });
    } else {
        const auto until = Clock::now() + grace;
        while (!ChildAccess::reap(control, nullptr, false) && Clock::now() < until)
            ::usleep(5000);
    }
    if (!ChildAccess::reap(control, nullptr, false)) {
        const pid_t pid = ChildAccess::detach(control);
        if (pid > 0)
            reaper().add(pid);
    }
}

int remainingMs(std::optional<Clock::time_point> deadline)
{
    if (!deadline)
        return -1;
    const auto left = std::chrono::duration_cast<milliseconds>(*deadline - Clock::now()).count();
    return int(std::clamp<long long>(left, 0, 1'000'000));
}

CommandResult finished(int status, StreamText& out, StreamText& err)
{
    QString output = joinOutput(out.take(), err.take());
    if (WIFSIGNALED(status))
        return {std::move(output), WTERMSIG(status), CommandResult::End::bySignal};
    return {std::move(output), WEXITSTATUS(status), CommandResult::End::exited};
}

} // namespace

RunControl::CancelOutcome RunControl::cancel()
{
    std::lock_guard lock(m_mutex);
    if (m_pid == 0) {
        m_cancelledEarly = true; // the run ends its child the moment it has one
        return CancelOutcome::ended;
    }
    if (m_pid < 0)
        return CancelOutcome::notRunning;
    if (killChild(m_pid))
        return CancelOutcome::ended;
    return errno == EPERM ? CancelOutcome::notPermitted : CancelOutcome::notRunning;
}

CommandResult ProcessRunner::runProcess(const QString& path, const QStringList& arguments,
                                        const RunOptions& options)
{
    QuitSignal& quit = quitSignal();
    if (quit.raised)
        return {launchFailure(path, options.name,
                              QCoreApplication::translate("ProcessRunner", "the program is quitting")),
                -1, CommandResult::End::notLaunched};

    const std::shared_ptr<RunControl> control =
        options.control ? options.control : std::make_shared<RunControl>();
    if (ChildAccess::cancelledEarly(*control))
        return {u"(no output)"_s, SIGKILL, CommandResult::End::bySignal};
    const bool isChange = options.kind == RunKind::changes;
    Child child = spawn(path, arguments, false, isChange, *control);
    if (child.pid < 0)
        return {launchFailure(path, options.name, qt_error_string(child.launchError)), -1,
                CommandResult::End::notLaunched};

    int pidFd = openPidFd(child.pid);
    const std::optional<Clock::time_point> deadline =
        options.timeout > milliseconds(0) ? std::optional(Clock::now() + options.timeout) : std::nullopt;

    StreamText out;
    StreamText err;
    const auto closeAll = [&] {
        closeFd(child.out);
        closeFd(child.err);
        closeFd(pidFd);
    };
    for (;;) {
        std::vector<pollfd> fds;
        for (const int fd : {child.out, child.err, pidFd, quit.fds[0]}) {
            if (fd >= 0)
                fds.push_back({fd, POLLIN, 0});
        }
        int wait = remainingMs(deadline);
        if (pidFd < 0)
            wait = wait < 0 ? 20 : std::min(wait, 20); // no way to be told of the exit: look often
        retryOnInterrupt([&] { return ::poll(fds.data(), nfds_t(fds.size()), wait); });

        drain(child.out, out);
        drain(child.err, err);
        int status = 0;
        const bool hasEnded = pidFd >= 0 ? readable(pidFd) : ChildAccess::reap(*control, &status, false);
        if (hasEnded) {
            if (pidFd >= 0)
                ChildAccess::reap(*control, &status, true);
            // What the child wrote before it ended is in the pipes; a descendant that keeps them
            // open is not waited for.
            drain(child.out, out);
            drain(child.err, err);
            closeAll();
            return finished(status, out, err);
        }
        if (quit.raised) {
            if (!isChange)
                killChild(child.pid);
            const pid_t pid = ChildAccess::detach(*control);
            if (pid > 0)
                reaper().add(pid);
            closeAll();
            return {{}, -1, CommandResult::End::abandoned};
        }
        if (deadline && Clock::now() >= *deadline) {
            killChild(child.pid);
            reapOrHandOver(*control, pidFd, milliseconds(1000));
            closeAll();
            return {noAnswerText(options.timeout), -1, CommandResult::End::timedOut};
        }
    }
}

std::optional<bool> ProcessRunner::runQuietly(const QString& path, const QStringList& arguments,
                                              std::chrono::milliseconds timeout)
{
    RunControl control;
    const Child child = spawn(path, arguments, true, false, control);
    if (child.pid < 0)
        return false;
    int pidFd = openPidFd(child.pid);
    const auto deadline = Clock::now() + timeout;
    int status = 0;
    bool reaped = false;
    if (pidFd >= 0) {
        pollfd exited{pidFd, POLLIN, 0};
        if (retryOnInterrupt([&] { return ::poll(&exited, 1, remainingMs(deadline)); }) > 0)
            reaped = ChildAccess::reap(control, &status, true);
    } else {
        while (!(reaped = ChildAccess::reap(control, &status, false)) && Clock::now() < deadline)
            ::usleep(2000);
    }
    if (!reaped) {
        killChild(child.pid);
        // Short: this may be the GUI thread, and a child stuck in the kernel is reaped later.
        reapOrHandOver(control, pidFd, milliseconds(100));
    }
    closeFd(pidFd);
    if (!reaped)
        return std::nullopt;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ProcessRunner::terminateAll()
{
    QuitSignal& quit = quitSignal();
    if (quit.raised.exchange(true))
        return;
    const char byte = 1;
    (void)!::write(quit.fds[1], &byte, 1);
}

void ProcessRunner::allowRuns()
{
    QuitSignal& quit = quitSignal();
    char byte = 0;
    while (::read(quit.fds[0], &byte, 1) > 0) {
    }
    quit.raised = false;
}

QString ProcessRunner::noAnswerText(std::chrono::milliseconds timeout)
{
    return QCoreApplication::translate("ProcessRunner", "No answer in %1 s")
        .arg(QLocale().toString(double(timeout.count()) / 1000.0));
}
