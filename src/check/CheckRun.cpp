/*
 * Carries out one check: it looks at the server's processes, finds credentials, then runs the
 * client and database listings side by side and emits the collected report. Each path ends in
 * finish(), which emits finished once; m_finished makes later answers and timers do nothing. One
 * deadline covers the whole check, and each listing gets only the time that is left. start()
 * clears neither the report nor m_finished, so an object serves for a single check.
 */
#include "CheckRun.h"

#include "ClientTableParser.h"
#include "DatabaseTable.h"
#include "FmsadminTask.h"
#include "KeychainHelper.h"
#include "OnDemandModule.h"
#include "ServerStatusCheck.h"

using namespace Qt::StringLiterals;
using std::chrono::milliseconds;

namespace {

// As long as the window gives one process check.
constexpr milliseconds processCheckTimeout{2000};

// Drops needless zeros: 10000 ms gives "10 s" and 1500 ms gives "1.5 s".
QString secondsText(milliseconds duration)
{
    return QString::number(double(duration.count()) / 1000.0, 'g', 6) + u" s"_s;
}

} // namespace

CheckRun::CheckRun(Setup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
    m_deadline.setSingleShot(true);
    // Qt's default coarse timer may be off by 5 percent, which is half a second on a limit of 10
    // s.
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, &CheckRun::timeOut);
    // Kept so that toolText can mask it in the tools' output.
    if (m_setup.credentials)
        m_password = m_setup.credentials->password;
}

// Never less than 1 ms: with a limit of 10000 and 10020 elapsed it gives 1, not -20. Needs m_clock
// to be running.
milliseconds CheckRun::remaining() const
{
    return std::max(milliseconds(1), m_setup.timeLimit - milliseconds(m_clock.elapsed()));
}

// May emit finished before it returns, when the server is not running or no user name is stored,
// so connect to the signal first. With a limit of 3 s each process check gets about 1.5 s; from
// about 4 s upwards it gets the full 2 s.
void CheckRun::start()
{
    m_clock.start();
    m_report.checkedAt = QDateTime::currentDateTimeUtc();
    m_deadline.start(m_setup.timeLimit);

    // Both process checks together stay within the time limit.
    const milliseconds checkLimit = std::min(processCheckTimeout, remaining() / 2);
    QString problem;
    m_report.status = ServerStatusCheck::check(m_setup.tools, m_setup.fmsadminPath, checkLimit, &problem);
    if (!m_report.status) {
        m_report.errors << problem;
    } else if (*m_report.status == ServerStatus::unknown) {
        m_report.errors << u"fmsadmin not found at %1"_s.arg(m_setup.fmsadminPath);
    }
    // An empty status also differs from running, so the listings run only for a server known to be
    // up.
    if (m_report.status != ServerStatus::running) {
        finish();
        return;
    }
    if (m_setup.credentials)
        runListings(*m_setup.credentials);
    else
        readStoredPassword();
}

void CheckRun::readStoredPassword()
{
    const QString& user = m_setup.storedUsername;
    if (user.isEmpty()) {
        // Recorded as a note and not as an error, so the missing listings alone do not make the
        // check fail.
        m_report.missingCredentials =
            u"no credentials file given and no Admin Console user name in Vantorel's settings"_s;
        finish();
        return;
    }
    KeychainHelper::loadPassword(
        m_setup.tools.credentialService, user, this, [this, user](const KeychainHelper::ReadResult& read) {
            // The deadline may have passed while the store was being read; going on would start
            // tools after the report had been emitted.
            if (m_finished)
                return;
            switch (read.outcome) {
            case KeychainHelper::ReadOutcome::found:
                // Set before the listings start, so their output is already masked when it
                // arrives.
                m_password = read.password;
                runListings({user, read.password});
                return;
            case KeychainHelper::ReadOutcome::absent:
                m_report.missingCredentials =
                    u"no password stored in the system keyring for the user %1"_s.arg(user);
                break;
            // A failure text from OnDemandModule takes the place of the general reason.
            case KeychainHelper::ReadOutcome::unreadable:
                m_report.missingCredentials =
                    OnDemandModule::failure().isEmpty()
                        ? u"the system keyring (Secret Service) could not be read: it is locked or not running"_s
                        : OnDemandModule::failure();
                break;
            }
            finish();
        });
}

void CheckRun::runListings(const FmsadminCredentials& credentials)
{
    m_clientsControl = std::make_shared<ProcessRunner::RunControl>();
    m_databasesControl = std::make_shared<ProcessRunner::RunControl>();
    // Set before either task starts, so an answer that comes at once is still counted down from 2.
    m_listingsPending = 2;
    const ProcessRunner::RunOptions clients{ProcessRunner::RunKind::reads, remaining(), m_clientsControl,
                                            u"fmsadmin"_s};
    FmsadminTask::run(this, m_setup.fmsadminPath, FmsadminCommands::listClients(credentials), clients,
                      [this](const CommandResult& result) { handleClients(result); });
    // remaining() is asked again for this listing, so both run out at about the same moment, the
    // check's deadline.
    const ProcessRunner::RunOptions databases{ProcessRunner::RunKind::reads, remaining(), m_databasesControl,
                                              u"fmsadmin"_s};
    FmsadminTask::run(this, m_setup.fmsadminPath, FmsadminCommands::listFilesDetailed(credentials), databases,
                      [this](const CommandResult& result) { handleDatabases(result); });
}

void CheckRun::handleClients(const CommandResult& result)
{
    if (m_finished || endedByTheTimeLimit(result))
        return;
    // The exit code alone is not enough, since for a tool ended by a signal the same field holds
    // the signal's number.
    if (result.exitCode == 0 && result.end == CommandResult::End::exited)
        m_report.clients = int(ClientTableParser::parseClientTable(result.output).rows.size());
    else
        m_clientsError = u"LIST CLIENTS failed: "_s + toolText(result);
    // Called after success and failure alike; otherwise the check would wait for its deadline.
    listingDone();
}

void CheckRun::handleDatabases(const CommandResult& result)
{
    if (m_finished || endedByTheTimeLimit(result))
        return;
    if (result.exitCode != 0 || result.end != CommandResult::End::exited) {
        m_databasesError = u"LIST FILES -s failed: "_s + toolText(result);
        listingDone();
        return;
    }
    const ClientTable table = ClientTableParser::parseHeadedTable(result.output);
    // A tool can exit with 0 and still print something other than the table, so the header is
    // checked before rows are counted.
    if (!DatabaseTable::isDatabaseTable(table.header)) {
        m_databasesError = u"LIST FILES -s printed no table: "_s + toolText(result);
        listingDone();
        return;
    }
    // Counted in a local value and stored whole, so the report has either complete figures or
    // none.
    CheckReport::DatabaseCounts counts;
    for (const QStringList& row : table.rows) {
        switch (DatabaseTable::state(table.header, row)) {
        case DatabaseTable::State::normal:
            ++counts.normal;
            break;
        case DatabaseTable::State::paused:
            ++counts.paused;
            break;
        case DatabaseTable::State::closed:
            ++counts.closed;
            break;
        case DatabaseTable::State::unknown:
            ++counts.other;
            break;
        }
    }
    m_report.databases = counts;
    listingDone();
}

// The first listing to end brings the count to 1, the second to 0; a failure in one does not stop
// the other.
void CheckRun::listingDone()
{
    if (--m_listingsPending == 0)
        finish();
}

// A listing's limit is what remained of the check's: its running out of time is the check's, so
// whichever of the two timers fires first, the check reports the same one reason.
bool CheckRun::endedByTheTimeLimit(const CommandResult& result)
{
    if (result.end != CommandResult::End::timedOut)
        return false;
    // This finishes the whole check, so the caller returns without counting its listing as done.
    timeOut();
    return true;
}

// Reached from the deadline or from a listing's own time limit; the second call does nothing. A
// count that had already arrived stays in the report beside timedOut.
void CheckRun::timeOut()
{
    if (m_finished)
        return;
    m_report.timedOut = true;
    m_report.errors << u"No answer within "_s + secondsText(m_setup.timeLimit);
    for (const auto& control : {m_clientsControl, m_databasesControl}) {
        // The controls are still null when time runs out before the listings start, as during the
        // keyring read.
        if (control)
            control->cancel();
    }
    // Whatever read is still in flight, or would start, ends now.
    ProcessRunner::terminateAll();
    finish();
}

void CheckRun::finish()
{
    if (m_finished)
        return;
    // Set before the signal is emitted, so a slot that leads back here cannot emit it again.
    m_finished = true;
    m_deadline.stop();
    // In a fixed order, however the two listings raced.
    for (const QString& error : {m_clientsError, m_databasesError}) {
        if (!error.isEmpty())
            m_report.errors << error;
    }
    m_report.durationSeconds = double(m_clock.nsecsElapsed()) / 1e9;
    Q_EMIT finished(m_report);
}

// Shortens a tool's output to its first line that is not blank, then adds how it ended: "\n  no
// access \nmore" with exit code 3 gives "no access (exit code 3)".
QString CheckRun::toolText(const CommandResult& result) const
{
    QString text;
    for (const QStringView line : QStringView(result.output).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty()) {
            text = line.trimmed().toString();
            break;
        }
    }
    if (result.end == CommandResult::End::bySignal)
        text += u" (ended by signal %1)"_s.arg(result.exitCode);
    else if (result.end == CommandResult::End::exited)
        text += u" (exit code %1)"_s.arg(result.exitCode);
    // Masking an empty password would insert the dots around every character, hence the test.
    if (!m_password.isEmpty())
        text.replace(m_password, u"••••••"_s);
    return text;
}
