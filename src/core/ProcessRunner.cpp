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
#include <functional>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Linux creates descriptors close-on-exec in one step, sweeps the child's descriptors before exec
// and tells of a child's end through a descriptor. Elsewhere (macOS), and on Linux when the build
// asks for it so that this path is tested too, only POSIX is used: close-on-exec is set under a
// lock that every fork of the runner takes, and a child's end is looked for every few milliseconds.
#if defined(__linux__) && !defined(VANTOREL_PORTABLE_SPAWN)
#define VANTOREL_LINUX_SPAWN 1
#include <sys/syscall.h>
#ifndef CLOSE_RANGE_CLOEXEC
#define CLOSE_RANGE_CLOEXEC (1U << 2)
#endif
#else
#define VANTOREL_LINUX_SPAWN 0
#endif

namespace {

// Held while a descriptor is made and marked close-on-exec, and across fork, so that no child of
// the runner inherits a descriptor meant for another (without it on the portable path only).
std::mutex& forkLock()
{
    static auto* instance = new std::mutex;
    return *instance;
}

// A parent that ignores SIGCHLD (or is told not to keep children's statuses) has every child reaped
// by the system, and the status with it: put it back as the default before a child is started.
void keepChildStatuses()
{
    struct sigaction current = {};
    if (::sigaction(SIGCHLD, nullptr, &current) != 0)
        return;
    const bool ignored = !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN;
    if (!ignored && !(current.sa_flags & SA_NOCLDWAIT))
        return;
    if (ignored) {
        current.sa_handler = SIG_DFL;
        current.sa_flags = 0;
    }
    current.sa_flags &= ~SA_NOCLDWAIT;
    ::sigaction(SIGCHLD, &current, nullptr);
}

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
    enum class Reaped { notYet, yes, statusLost };
    // Reaps the child if it has ended (or waits for it when `block`), forgetting it under the same
    // lock a cancel takes, so the number is never signalled once it may belong to another process.
    // Something else may have reaped it first (another waitpid of the program): its status is then
    // lost, and so is the child.
    static Reaped reap(RunControl& control, int* status, bool block)
    {
        std::lock_guard lock(control.m_mutex);
        const pid_t pid = control.m_pid;
        if (pid <= 0)
            return Reaped::yes;
        pid_t reaped = 0;
        do {
            reaped = ::waitpid(pid, status, block ? 0 : WNOHANG);
        } while (reaped < 0 && errno == EINTR);
        if (reaped == 0)
            return Reaped::notYet;
        control.m_pid = -1;
        return reaped < 0 ? Reaped::statusLost : Reaped::yes;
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

// Marks a descriptor close-on-exec; on the portable path only while forkLock() is held.
int closedOnExec(int fd)
{
    if (fd >= 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool makePipe(int fds[2])
{
#if VANTOREL_LINUX_SPAWN
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
#else
    std::lock_guard lock(forkLock());
    if (::pipe(fds) != 0)
        return false;
    fds[0] = closedOnExec(fds[0]);
    fds[1] = closedOnExec(fds[1]);
#endif
    fds[0] = aboveStandardStreams(fds[0]);
    fds[1] = aboveStandardStreams(fds[1]);
    return fds[0] >= 0 && fds[1] >= 0;
}

// A pseudo-terminal for a child that must be asked for its sign-in: the slave side is what the
// child gets as standard input and output and as its controlling terminal. Its settings pass bytes
// unchanged both ways (no line editing, no signals from typed characters, no "\r\n" for "\n"),
// echo stays on so that a program turning it off for a password can be seen doing so.
bool makeTerminal(int& master, int& slave)
{
    static std::mutex nameLock; // ptsname's answer lives in shared storage
    {
        std::lock_guard lock(forkLock());
        master = closedOnExec(::posix_openpt(O_RDWR | O_NOCTTY));
    }
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return false;
    QByteArray name;
    {
        std::lock_guard lock(nameLock);
        const char* path = ::ptsname(master);
        if (!path)
            return false;
        name = path;
    }
    slave = ::open(name.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    master = aboveStandardStreams(master);
    slave = aboveStandardStreams(slave);
    if (master < 0 || slave < 0)
        return false;
    termios settings = {};
    if (::tcgetattr(slave, &settings) != 0)
        return false;
    settings.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    settings.c_oflag &= ~tcflag_t(OPOST);
    settings.c_lflag &= ~tcflag_t(ECHONL | ICANON | ISIG | IEXTEN);
    settings.c_lflag |= ECHO;
#ifdef ECHOCTL
    settings.c_lflag &= ~tcflag_t(ECHOCTL); // a line end echoes as itself, not as "^J"
#endif
    settings.c_cflag = (settings.c_cflag & ~tcflag_t(CSIZE | PARENB)) | CS8;
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    return ::tcsetattr(slave, TCSANOW, &settings) == 0;
}

bool echoIsOn(int master)
{
    termios settings = {};
    return ::tcgetattr(master, &settings) == 0 && (settings.c_lflag & ECHO);
}

// Readable once terminateAll() has run: every run in flight polls it, so quitting reaches them all
// without a registry.
struct QuitSignal {
    QuitSignal()
    {
        if (!makePipe(fds))
            fds[0] = fds[1] = -1;
        for (const int fd : fds) {
            if (fd >= 0)
                ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
    }
    std::atomic<bool> raised{false};
    int fds[2];
};

QuitSignal& quitSignal()
{
    static auto* instance = new QuitSignal;
    return *instance;
}

bool readable(int fd)
{
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
}

int openPidFd(pid_t pid)
{
#if VANTOREL_LINUX_SPAWN && defined(SYS_pidfd_open)
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

struct Child {
    pid_t pid = -1;
    int out = -1; // read ends; -1 when the output goes to the null device; the master of a terminal
    int err = -1;
    int launchError = 0;
};

struct SpawnSetup {
    bool discardOutput = false;
    bool ignoreBrokenPipe = false;
    bool terminal = false;
};

// Everything the child needs is made before fork(): between fork and exec it may only make
// async-signal-safe calls.
Child spawn(const QString& path, const QStringList& arguments, SpawnSetup setup, RunControl& control)
{
    const bool discardOutput = setup.discardOutput;
    keepChildStatuses();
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
    errno = 0;
    const bool outputReady = setup.terminal ? makeTerminal(out[0], out[1]) : makePipe(out);
    const bool ready =
        nullDevice >= 0 && makePipe(failure) && (discardOutput || (outputReady && makePipe(err)));
    if (!ready) {
        child.launchError = errno ? errno : EMFILE;
        for (int* fd : {&nullDevice, &out[0], &out[1], &err[0], &err[1], &failure[0], &failure[1]})
            closeFd(*fd);
        return child;
    }
    const int inTarget = setup.terminal ? out[1] : nullDevice;
    const int outTarget = discardOutput ? nullDevice : out[1];
    const int errTarget = discardOutput ? nullDevice : err[1];
    const bool terminal = setup.terminal && !discardOutput;
    const bool ignoreBrokenPipe = setup.ignoreBrokenPipe;

    // No handler of this program may run in the child before exec replaces it.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    std::unique_lock lock(forkLock(), std::defer_lock);
    if (!VANTOREL_LINUX_SPAWN)
        lock.lock();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        // The terminal becomes the controlling one of the new session: a prompt read from /dev/tty
        // reaches it too.
        if (terminal)
            ::ioctl(out[1], TIOCSCTTY, 0);
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        for (int signal = 1; signal < NSIG; ++signal)
            ::sigaction(signal, &action, nullptr);
        if (ignoreBrokenPipe) {
            // Outliving the program means writing into a pipe nobody reads; that must not end it.
            action.sa_handler = SIG_IGN;
            ::sigaction(SIGPIPE, &action, nullptr);
        }
        ::dup2(inTarget, 0);
        ::dup2(outTarget, 1);
        ::dup2(errTarget, 2);
        // Whatever else is open here, even without close-on-exec, stays with this program: a child
        // that outlives it holds nothing of it.
#if VANTOREL_LINUX_SPAWN && defined(SYS_close_range)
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
    if (lock.owns_lock())
        lock.unlock();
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

// What a run keeps of its output, both streams together.
struct OutputBudget {
    qsizetype left = ProcessRunner::outputLimit;
    bool cut = false;

    // The part of `bytes` that is kept.
    QByteArrayView take(QByteArrayView bytes)
    {
        if (bytes.size() > left) {
            cut = true;
            bytes = bytes.first(left);
        }
        left -= bytes.size();
        return bytes;
    }
};

// Reads what a non-blocking descriptor holds and hands it to `consume`; closes it at its end (a
// terminal's master reads EIO once the child's side is closed and nothing is left).
void drain(int& fd, const std::function<void(QByteArrayView)>& consume)
{
    char buffer[65536];
    while (fd >= 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            consume(QByteArrayView(buffer, got));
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
    using Reaped = ChildAccess::Reaped;
    if (pidFd >= 0) {
        pollfd exited{pidFd, POLLIN, 0};
        retryOnInterrupt([&] { return ::poll(&exited, 1, int(grace.count())); });
    } else {
        const auto until = Clock::now() + grace;
        while (ChildAccess::reap(control, nullptr, false) == Reaped::notYet && Clock::now() < until)
            ::usleep(5000);
    }
    if (ChildAccess::reap(control, nullptr, false) == Reaped::notYet) {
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

// The shorter of two poll waits, where a negative one waits for ever.
int soonest(int wait, int other)
{
    if (wait < 0 || other < 0)
        return std::max(wait, other);
    return std::min(wait, other);
}

QString displayName(const QString& path, const QString& name)
{
    if (!name.isEmpty())
        return name;
    const QString fileName = QFileInfo(path).fileName();
    return fileName.isEmpty() ? path : fileName;
}

QString statusLostText(const QString& name)
{
    return QCoreApplication::translate("ProcessRunner",
                                       "The exit status of %1 could not be read, so it counts as a failure.")
        .arg(name);
}

QString outputCutText()
{
    return QCoreApplication::translate("ProcessRunner", "\u2026 output cut after 16 MiB");
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    const auto until = Clock::now() + milliseconds(1000);
    while (written < bytes.size() && Clock::now() < until) {
        const ssize_t done = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (done > 0) {
            written += done;
        } else if (errno == EAGAIN) {
            pollfd room{fd, POLLOUT, 0};
            ::poll(&room, 1, 10);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return written == bytes.size();
}

// How long a program that never turns echo off is given to do so after printing its password prompt.
constexpr milliseconds echoGrace{500};
// How long the rest of a terminal's output is waited for once its child has ended.
constexpr milliseconds terminalTail{500};

// One run's child, its output and its sign-in dialogue, until the child ends.
class Run {
public:
    Run(const QString& path, const ProcessRunner::RunOptions& options, RunControl& control, Child child)
        : m_name(displayName(path, options.name))
        , m_options(options)
        , m_control(control)
        , m_child(child)
        , m_pidFd(openPidFd(child.pid))
    {
        if (options.answers)
            m_dialogue.emplace();
    }
    ~Run()
    {
        closeFd(m_child.out);
        closeFd(m_child.err);
        closeFd(m_pidFd);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    CommandResult wait();

private:
    void readOutput()
    {
        drain(m_child.out, [this](QByteArrayView bytes) {
            if (!m_dialogue) {
                m_out.append(m_budget.take(bytes).toByteArray());
                return;
            }
            const QByteArray kept = m_dialogue->feed(bytes);
            m_sinceAnswer = QByteArray(m_sinceAnswer + kept).right(4096);
            m_out.append(m_budget.take(kept).toByteArray());
        });
        drain(m_child.err,
              [this](QByteArrayView bytes) { m_err.append(m_budget.take(bytes).toByteArray()); });
    }

    // Answers the prompt the terminal shows, when it is time; false once the run must end refused.
    // Sets `recheck` when the answer waits for the echo to go off.
    bool answerPrompt(int& recheck);

    CommandResult ended(int status, ChildAccess::Reaped reaped);
    CommandResult endNow(CommandResult result)
    {
        killChild(m_child.pid);
        reapOrHandOver(m_control, m_pidFd, milliseconds(1000));
        return result;
    }
    QString output()
    {
        QString text = joinOutput(m_out.take(), m_err.take());
        if (m_budget.cut)
            text += u'\n' + outputCutText();
        return text;
    }

    const QString m_name;
    const ProcessRunner::RunOptions& m_options;
    RunControl& m_control;
    Child m_child;
    int m_pidFd = -1;
    OutputBudget m_budget;
    StreamText m_out;
    StreamText m_err;
    std::optional<TerminalDialogue> m_dialogue;
    QByteArray m_sinceAnswer; // what the terminal showed since the password was given
    std::optional<Clock::time_point> m_echoGraceUntil;
};

bool Run::answerPrompt(int& recheck)
{
    using Prompt = TerminalDialogue::Prompt;
    const Prompt prompt = m_dialogue->prompt();
    if (prompt == Prompt::none)
        return true;
    if (m_dialogue->wasAnswered(prompt))
        return false;
    const bool echoed = echoIsOn(m_child.out);
    if (prompt == Prompt::password && echoed) {
        // A program may turn echo off, throwing away what was typed ahead, just after its prompt.
        if (!m_echoGraceUntil)
            m_echoGraceUntil = Clock::now() + echoGrace;
        if (Clock::now() < *m_echoGraceUntil) {
            recheck = 10;
            return true;
        }
    }
    const TerminalAnswers& answers = *m_options.answers;
    const QByteArray answer =
        (prompt == Prompt::username ? answers.username : answers.password).toLocal8Bit();
    m_dialogue->answered(prompt, answer, echoed);
    m_echoGraceUntil.reset();
    m_sinceAnswer.clear();
    writeAll(m_child.out, answer + '\n');
    return true;
}

CommandResult Run::ended(int status, ChildAccess::Reaped reaped)
{
    // What the child wrote before it ended is in the pipes (or on its way through the terminal);
    // a descendant that keeps them open is not waited for.
    readOutput();
    if (m_dialogue) {
        const auto until = Clock::now() + terminalTail;
        while (m_child.out >= 0 && Clock::now() < until) {
            pollfd more{m_child.out, POLLIN, 0};
            retryOnInterrupt([&] { return ::poll(&more, 1, remainingMs(until)); });
            readOutput();
        }
        m_out.append(m_budget.take(m_dialogue->finish()).toByteArray());
    }
    if (reaped == ChildAccess::Reaped::statusLost) {
        QString text = output();
        text = text == u"(no output)"_s ? statusLostText(m_name) : text + u'\n' + statusLostText(m_name);
        return {std::move(text), -1, CommandResult::End::statusLost};
    }
    if (WIFSIGNALED(status))
        return {output(), WTERMSIG(status), CommandResult::End::bySignal};
    return {output(), WEXITSTATUS(status), CommandResult::End::exited};
}

CommandResult Run::wait()
{
    using Reaped = ChildAccess::Reaped;
    QuitSignal& quit = quitSignal();
    const bool isChange = m_options.kind == ProcessRunner::RunKind::changes;
    const std::optional<Clock::time_point> deadline =
        m_options.timeout > milliseconds(0) ? std::optional(Clock::now() + m_options.timeout) : std::nullopt;
    int recheck = -1;
    for (;;) {
        std::vector<pollfd> fds;
        for (const int fd : {m_child.out, m_child.err, m_pidFd, quit.fds[0]}) {
            if (fd >= 0)
                fds.push_back({fd, POLLIN, 0});
        }
        int wait = soonest(remainingMs(deadline), recheck);
        if (m_pidFd < 0)
            wait = soonest(wait, 20); // no way to be told of the exit: look often
        retryOnInterrupt([&] { return ::poll(fds.data(), nfds_t(fds.size()), wait); });

        readOutput();
        recheck = -1;
        if (m_dialogue && m_child.out >= 0 && !answerPrompt(recheck)) {
            return endNow({m_dialogue->refusal(m_sinceAnswer), -1, CommandResult::End::refused});
        }
        if (m_budget.cut && !isChange)
            return endNow({output(), -1, CommandResult::End::outputCut});

        int status = 0;
        Reaped reaped = Reaped::notYet;
        if (m_pidFd < 0)
            reaped = ChildAccess::reap(m_control, &status, false);
        else if (readable(m_pidFd))
            reaped = ChildAccess::reap(m_control, &status, true);
        if (reaped != Reaped::notYet)
            return ended(status, reaped);
        if (quit.raised) {
            if (!isChange)
                killChild(m_child.pid);
            const pid_t pid = ChildAccess::detach(m_control);
            if (pid > 0)
                reaper().add(pid);
            return {{}, -1, CommandResult::End::abandoned};
        }
        if (deadline && Clock::now() >= *deadline)
            return endNow({ProcessRunner::noAnswerText(m_options.timeout), -1, CommandResult::End::timedOut});
    }
}

bool hasLineBreak(const std::optional<TerminalAnswers>& answers)
{
    if (!answers)
        return false;
    for (const QString* answer : {&answers->username, &answers->password}) {
        if (answer->contains(u'\n') || answer->contains(u'\r'))
            return true;
    }
    return false;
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
    // A child that has ended but is not reaped yet still takes signals without complaint; its own
    // outcome is on its way and is the truth, so it is left alone.
    siginfo_t info = {};
    if (::waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == m_pid)
        return CancelOutcome::notRunning;
    if (killChild(m_pid))
        return CancelOutcome::ended;
    return errno == EPERM ? CancelOutcome::notPermitted : CancelOutcome::notRunning;
}

CommandResult ProcessRunner::runProcess(const QString& path, const QStringList& arguments,
                                        const RunOptions& options)
{
    if (quitSignal().raised)
        return {launchFailure(path, options.name,
                              QCoreApplication::translate("ProcessRunner", "the program is quitting")),
                -1, CommandResult::End::notLaunched};
    // Typed at a prompt, a line break would end the answer early and give the rest as the next.
    if (hasLineBreak(options.answers))
        return {launchFailure(path, options.name,
                              QCoreApplication::translate("ProcessRunner",
                                                          "the user name or password contains a line break")),
                -1, CommandResult::End::notLaunched};

    const std::shared_ptr<RunControl> control =
        options.control ? options.control : std::make_shared<RunControl>();
    if (ChildAccess::cancelledEarly(*control))
        return {u"(no output)"_s, SIGKILL, CommandResult::End::bySignal};
    const bool isChange = options.kind == RunKind::changes;
    const Child child = spawn(path, arguments, {false, isChange, options.answers.has_value()}, *control);
    if (child.pid < 0)
        return {launchFailure(path, options.name, qt_error_string(child.launchError)), -1,
                CommandResult::End::notLaunched};
    Run run(path, options, *control, child);
    return run.wait();
}

CommandResult ProcessRunner::runQuietly(const QString& path, const QStringList& arguments,
                                        std::chrono::milliseconds timeout)
{
    using Reaped = ChildAccess::Reaped;
    RunControl control;
    const Child child = spawn(path, arguments, {true, false, false}, control);
    if (child.pid < 0)
        return {launchFailure(path, {}, qt_error_string(child.launchError)), -1,
                CommandResult::End::notLaunched};
    int pidFd = openPidFd(child.pid);
    const auto deadline = Clock::now() + timeout;
    int status = 0;
    Reaped reaped = Reaped::notYet;
    if (pidFd >= 0) {
        pollfd exited{pidFd, POLLIN, 0};
        if (retryOnInterrupt([&] { return ::poll(&exited, 1, remainingMs(deadline)); }) > 0)
            reaped = ChildAccess::reap(control, &status, true);
    } else {
        while ((reaped = ChildAccess::reap(control, &status, false)) == Reaped::notYet &&
               Clock::now() < deadline)
            ::usleep(2000);
    }
    if (reaped == Reaped::notYet) {
        killChild(child.pid);
        // Short: this may be the GUI thread, and a child stuck in the kernel is reaped later.
        reapOrHandOver(control, pidFd, milliseconds(100));
    }
    closeFd(pidFd);
    if (reaped == Reaped::notYet)
        return {noAnswerText(timeout), -1, CommandResult::End::timedOut};
    if (reaped == Reaped::statusLost)
        return {statusLostText(displayName(path, {})), -1, CommandResult::End::statusLost};
    if (WIFSIGNALED(status))
        return {{}, WTERMSIG(status), CommandResult::End::bySignal};
    return {{}, WEXITSTATUS(status), CommandResult::End::exited};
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
