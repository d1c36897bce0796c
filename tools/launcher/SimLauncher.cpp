/*
 * Carries out the launcher's commands against a simulation folder, whose paths come from
 * SimLayout. Starting checks that no simulation answers there, prepares the folder, launches a
 * detached supervisor and polls its control socket until it replies. Stopping and resetting go
 * through the same socket, with the recorded process id as the fallback for stopping. The other
 * commands do not use the socket. A return of 0 means done, 1 a failure and 2 a value that is not
 * accepted.
 */
#include "SimLauncher.h"

#include "ControlChannel.h"
#include "SimComponents.h"
#include "SimEventLog.h"
#include "SimLayout.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int answerTimeoutMs = 15'000;
constexpr int startTimeoutMs = 10'000;
constexpr int endTimeoutMs = 10'000;
// sockaddr_un holds 108 bytes with the terminating zero on Linux, 104 on macOS.
constexpr qsizetype longestSocketPath = 103;

void complain(const QString& text)
{
    std::fputs((u"vantorel-sim: "_s + text + u'\n').toUtf8().constData(), stderr);
}

// Any reply within a second counts, whatever it says, because only the presence of a listener
// matters here.
bool answers(const SimLayout& layout)
{
    return ControlChannel::ask(layout.socketPath(), {{u"request"_s, u"ping"_s}}, 1000).has_value();
}

// A process that has ended counts as gone even while it waits as a zombie for its reaper: it
// holds nothing and runs nothing any more.
bool processAlive(qint64 pid)
{
    // Signal 0 delivers nothing and only tests for the process. Failure with EPERM means it exists
    // but belongs to another user, so only ESRCH counts as gone. Ids of 0 or less are turned away
    // first because kill would take them as process groups.
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
        return false;
    QFile stat(u"/proc/"_s + QString::number(pid) + u"/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The state letter follows the program name, which stands in parentheses and may contain some
    // itself, hence the search from the end. In "42 (a) b) Z 1" the last parenthesis is at index
    // 8, so the letter is read at index 10 and the process counts as gone.
    const qsizetype nameEnd = text.lastIndexOf(')');
    return nameEnd < 0 || text.mid(nameEnd + 2, 1) != "Z";
}

bool isSupervisor(qint64 pid)
{
    if (!processAlive(pid))
        return false;
    QFile commandLine(u"/proc/"_s + QString::number(pid) + u"/cmdline"_s);
    if (!commandLine.open(QIODevice::ReadOnly))
        return true; // no /proc here: trust the pid file
    return commandLine.readAll().contains("vantorel-sim-supervisor");
}

bool waitUntilGone(qint64 pid, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The process is tested before the deadline, so one that ended during the last sleep still
    // counts as gone. An id of 0 returns true at once.
    while (processAlive(pid)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// Gives 0 when the file is missing or holds no number, which processAlive treats as a process that
// is gone.
qint64 recordedPid(const SimLayout& layout)
{
    QFile file(layout.pidFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

QString randomPassword()
{
    // Leaves out I, O, l, o, 0 and 1, which are easily mistaken for one another when read.
    static const QString alphabet = u"ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789"_s;
    QString password;
    for (int i = 0; i < 20; ++i)
        password += alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size())));
    return password;
}

bool writePrivateFile(const QString& path, const QByteArray& content)
{
    // The mode passed to open applies only when the file is created, so an old file with wider
    // permissions has to go first.
    QFile::remove(path);
    QFile file(path);
    // Created with mode 600 from the start, so the secret is never readable by others.
    if (!file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    return file.write(content) == content.size();
}

bool replaceLink(const QString& target, const QString& link)
{
    // QFile::link does not overwrite, so an existing link would make it fail.
    QFile::remove(link);
    return QFile::link(target, link);
}

bool prepareFolder(const SimLayout& layout, const QString& password, QString* error)
{
    const QString built = QCoreApplication::applicationDirPath();
    if (!QDir().mkpath(layout.binDir())) {
        *error = u"cannot create "_s + layout.binDir();
        return false;
    }
    QFile::setPermissions(layout.stateDir(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Leftovers of an earlier run would otherwise carry over, such as a dialog answer,
    // switched-off prompts or the id of a supervisor that has ended.
    for (const QString& stale : {layout.stateFile(), layout.journalFile(), layout.dialogFile(),
                                 layout.noPromptFile(), layout.pidFile()})
        QFile::remove(stale);
    if (!writePrivateFile(layout.passwordFile(), password.toUtf8())) {
        *error = u"cannot write "_s + layout.passwordFile();
        return false;
    }
#ifdef Q_OS_MACOS
    const QString dialogName = u"osascript"_s;
#else
    const QString dialogName = u"pkexec"_s;
#endif
    bool linked = replaceLink(built + u"/vantorel-sim-fmsadmin"_s, layout.folder() + u"/fmsadmin"_s) &&
                  replaceLink(built + u"/vantorel-sim-elevate"_s, layout.folder() + u'/' + dialogName);
    // Every simulated process is a link to the same program, told apart by the link's name. After
    // the first failure, the && skips the remaining links.
    for (const QString& name : allSimProcessNames())
        linked = linked && replaceLink(built + u"/vantorel-sim-process"_s, layout.binDir() + u'/' + name);
    if (!linked)
        *error = u"cannot create the links in "_s + layout.folder();
    return linked;
}

QString supervisorLog(const SimLayout& layout)
{
    QFile file(layout.supervisorLog());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

int ask(const QString& folder, const QString& request)
{
    const SimLayout layout(folder);
    const auto reply = ControlChannel::ask(layout.socketPath(), {{u"request"_s, request}}, answerTimeoutMs);
    if (!reply || !reply->value(u"ok"_s).toBool()) {
        complain(u"no simulation runs in "_s + layout.folder());
        return 1;
    }
    return 0;
}

} // namespace

int SimLauncher::start(const QString& folder, const StartOptions& options)
{
    const SimLayout layout(folder);
    // Measured in UTF-8 bytes, not characters, since that is what the socket address stores.
    // Checked before anything in the folder is touched.
    if (layout.socketPath().toUtf8().size() > longestSocketPath) {
        complain(u"the folder's path is too long for a local socket: "_s + layout.folder());
        return 1;
    }
    // Must come before prepareFolder, which would delete the state and pid files of a running
    // simulation.
    if (answers(layout)) {
        complain(u"a simulation already runs in "_s + layout.folder());
        return 1;
    }
    QString error;
    if (!prepareFolder(layout, options.password.value_or(randomPassword()), &error)) {
        complain(error);
        return 1;
    }

    QProcess supervisor;
    supervisor.setProgram(QCoreApplication::applicationDirPath() + u"/vantorel-sim-supervisor"_s);
    supervisor.setArguments(
        {layout.folder(), u"--user"_s, options.user, u"--churn-ms"_s, QString::number(options.churnMs),
         u"--delay-ms"_s, QString::number(options.delayMs), u"--watch-pid"_s,
         QString::number(options.watchPid), u"--backup-age-hours"_s, QString::number(options.backupAgeHours),
         u"--certificate-days"_s, QString::number(options.certificateDays), u"--https-port"_s,
         QString::number(options.httpsPort)});
    if (options.certificateSelfSigned)
        supervisor.setArguments(supervisor.arguments() << u"--certificate-self-signed"_s);
    supervisor.setWorkingDirectory(layout.stateDir());
    supervisor.setStandardInputFile(QProcess::nullDevice());
    supervisor.setStandardOutputFile(layout.supervisorLog());
    // Both streams share one log. Standard output truncates it, and appending here keeps the
    // second opening from doing so again.
    supervisor.setStandardErrorFile(layout.supervisorLog(), QIODevice::Append);
    qint64 pid = 0;
    if (!supervisor.startDetached(&pid)) {
        complain(u"cannot start the supervisor: "_s + supervisor.errorString());
        return 1;
    }

    const QDeadlineTimer deadline(startTimeoutMs);
    // Gives up early when the supervisor has died, instead of waiting out the deadline. One that
    // is alive but silent is told to terminate, so that a failed start does not leave it running.
    while (!answers(layout)) {
        if (!processAlive(pid) || deadline.hasExpired()) {
            if (processAlive(pid))
                ::kill(pid_t(pid), SIGTERM);
            complain(u"the supervisor did not start: "_s + supervisorLog(layout));
            return 1;
        }
        QThread::msleep(20);
    }
    std::printf("Simulated FileMaker Server running in %s (user \"%s\", password in %s)\n",
                qPrintable(layout.folder()), qPrintable(options.user), qPrintable(layout.passwordFile()));
    return 0;
}

int SimLauncher::stop(const QString& folder)
{
    const SimLayout layout(folder);
    // Read before the quit request, so that the wait below has the id even if the file disappears
    // during shutdown.
    const qint64 pid = recordedPid(layout);
    const bool answered =
        ControlChannel::ask(layout.socketPath(), {{u"request"_s, u"quit"_s}}, answerTimeoutMs).has_value();
    if (!answered) {
        // A stale process id may name someone else's process by now.
        if (!isSupervisor(pid))
            return 0;
        // A supervisor that no longer answers still ends its children when told to terminate.
        ::kill(pid_t(pid), SIGTERM);
    }
    // A reply only shows that the supervisor heard the request, so both paths wait for the process
    // itself to end.
    if (!waitUntilGone(pid, endTimeoutMs)) {
        complain(u"the supervisor (process "_s + QString::number(pid) + u") did not end"_s);
        return 1;
    }
    return 0;
}

int SimLauncher::reset(const QString& folder)
{
    return ask(folder, u"reset"_s);
}

int SimLauncher::setDialogAnswer(const QString& folder, const QString& answer)
{
    if (answer != u"allow"_s && answer != u"dismiss"_s && answer != u"refuse"_s) {
        complain(u"the dialog answers allow, dismiss or refuse, not "_s + answer);
        return 2;
    }
    const SimLayout layout(folder);
    QFile file(layout.dialogFile());
    if (!QDir(layout.stateDir()).exists() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        complain(u"no simulation folder at "_s + layout.folder());
        return 1;
    }
    file.write(answer.toUtf8() + '\n');
    return 0;
}

int SimLauncher::setEventMode(const QString& folder, const QString& mode)
{
    if (mode != u"errors"_s && mode != u"normal"_s) {
        complain(u"the event log is errors or normal, not "_s + mode);
        return 2;
    }
    const SimLayout layout(folder);
    QString error;
    if (!QDir(layout.stateDir()).exists()) {
        complain(u"no simulation folder at "_s + layout.folder());
        return 1;
    }
    if (!SimEventLog::setErrors(layout, mode == u"errors"_s, &error)) {
        complain(error);
        return 1;
    }
    return 0;
}

int SimLauncher::rotateEventLog(const QString& folder)
{
    QString error;
    if (!SimEventLog::rotate(SimLayout(folder), &error)) {
        complain(u"cannot rotate the event log: "_s + error);
        return 1;
    }
    return 0;
}

int SimLauncher::setPrompts(const QString& folder, const QString& setting)
{
    if (setting != u"on"_s && setting != u"off"_s) {
        complain(u"the prompts are on or off, not "_s + setting);
        return 2;
    }
    const SimLayout layout(folder);
    if (!QDir(layout.stateDir()).exists()) {
        complain(u"no simulation folder at "_s + layout.folder());
        return 1;
    }
    // remove also returns false when there is nothing to delete, so the second test makes turning
    // on prompts that are already on a success.
    if (setting == u"on"_s)
        return QFile::remove(layout.noPromptFile()) || !QFile::exists(layout.noPromptFile()) ? 0 : 1;
    // The file's existence is the whole setting; it stays empty.
    QFile file(layout.noPromptFile());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) ? 0 : 1;
}
