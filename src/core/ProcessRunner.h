#pragma once

#include "CommandResult.h"
#include "TerminalDialogue.h"

#include <QStringList>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/types.h>

namespace ProcessRunner {

// What quitting does to a run in flight: a read is ended at once; a change the user asked for is
// left to finish on its own, outliving the program if need be.
enum class RunKind { reads, changes };

struct ChildAccess;

// Lets another thread end one run while it is in flight. A run given a control registers its
// child here for as long as the child has not been reaped, so a cancel can never reach a process
// that merely reuses the number.
class RunControl {
public:
    enum class CancelOutcome {
        ended,        // the child's process group was sent SIGKILL, or the run will not start one
        notPermitted, // the system refused (the child runs as another user, e.g. after pkexec)
        notRunning,   // nothing to end: the child is already over
    };
    CancelOutcome cancel();

private:
    friend struct ChildAccess;
    std::mutex m_mutex;
    pid_t m_pid = 0; // 0 before the child starts, -1 once it is over or let go
    bool m_cancelledEarly = false;
};

struct RunOptions {
    // Spelled out so that the callers' short brace forms need not name the answers.
    RunOptions(RunKind kind = RunKind::reads, std::chrono::milliseconds timeout = {},
               std::shared_ptr<RunControl> control = {}, QString name = {})
        : kind(kind)
        , timeout(timeout)
        , control(std::move(control))
        , name(std::move(name))
    {
    }

    RunKind kind = RunKind::reads;
    // Ends the child when it has not finished by then; zero waits for as long as it runs.
    std::chrono::milliseconds timeout{0};
    std::shared_ptr<RunControl> control;
    // What a launch failure calls the program; its file name when empty.
    QString name;
    // When set, the child runs on a pseudo-terminal of its own (standard input and output; standard
    // error stays a pipe) and each sign-in prompt is answered once: the user name at a user-name
    // prompt, the password at a password prompt once the terminal's echo is off (or after a short
    // grace when the program never turns it off). Prompts and what the answers echo never reach the
    // output; a prompt that comes again ends the run as refused. Never on a command line.
    std::optional<TerminalAnswers> answers;
};

// The most a run keeps of its output; past it a read is ended, a change runs on unheard.
inline constexpr qsizetype outputLimit = qsizetype(16) * 1024 * 1024;

// Runs `path` with `arguments` (no shell), standard input the null device, in a session and
// process group of its own so it can never read a terminal and can be ended whole. Blocks until
// the child ends; never call it on the GUI thread. Both output streams are collected while the
// child runs and decoded as UTF-8, bytes that are not UTF-8 becoming replacement characters; the
// two non-empty texts are joined with "\n", "(no output)" when both are empty. A child that cannot
// be started gives "Failed to launch <name>: <reason>" and exit code -1; one that times out
// gives noAnswerText() and exit code -1. One whose exit status cannot be had (something else reaped
// it) is a failure with exit code -1, never a success. Output past outputLimit is dropped with a
// note. A read that goes past it is ended.
CommandResult runProcess(const QString& path, const QStringList& arguments, const RunOptions& options = {});

// Runs `path` with `arguments`, discarding all output, and tells how it ended within `timeout`
// (the output then holds only a reason when it did not exit: a launch failure, noAnswerText() when
// it was ended for taking too long, a lost status). Never waits much beyond `timeout`, so the GUI
// thread may call it.
CommandResult runQuietly(const QString& path, const QStringList& arguments,
                         std::chrono::milliseconds timeout);

// Called when the program quits: ends the children of every read in flight, lets every change
// go on without waiting for it, and makes later runs fail at once. Returns without waiting.
void terminateAll();

// Undoes terminateAll(); for tests that need the runner again afterwards.
void allowRuns();

// "No answer in <seconds> s"
QString noAnswerText(std::chrono::milliseconds timeout);

} // namespace ProcessRunner
