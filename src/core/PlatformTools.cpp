/*
 * Builds the set of tool paths and service names for the system it is compiled for, then lets two
 * environment variables redirect parts of it. The service methods work from those fields:
 * runElevated() gives the elevator the vector from elevatedArguments(), which on macOS wraps the
 * text of serviceCommand() and servicePrompt() in a script.
 */
#include "PlatformTools.h"

#include "FileChecks.h"
#include "ProcessRunner.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_MACOS
constexpr bool isMac = true;
#else
constexpr bool isMac = false;
#endif

// pkexec's exit code when the user dismissed the authentication dialog.
constexpr int pkexecDismissed = 126;

// Looks in the folder for the last part of the path, so "/usr/bin/pgrep" is sought as "pgrep".
// Without an executable there the system path comes back unchanged, which the comparison for
// usesStandIns relies on.
QString standIn(const QDir& folder, const QString& systemPath)
{
    const QString candidate = folder.filePath(systemPath.section(u'/', -1));
    return isExecutableFile(candidate) ? candidate : systemPath;
}

} // namespace

PlatformTools PlatformTools::forThisSystem()
{
    PlatformTools tools;
    tools.pgrep = u"/usr/bin/pgrep"_s;
    tools.ps = u"/bin/ps"_s;
    tools.psArguments = {u"-axco"_s, u"command"_s};
    tools.fmsadminCandidates = {u"/usr/local/bin/fmsadmin"_s,
                                u"/Library/FileMaker Server/Database Server/bin/fmsadmin"_s};
    tools.databaseProcessName = u"fmserverd"_s;
    tools.credentialService = QStringLiteral(VANTOREL_APP_ID ".fmsadmin");
    // Outside a template the branch not taken is still compiled, so both must build on either
    // platform.
    if constexpr (isMac) {
        tools.scutil = u"/usr/sbin/scutil"_s;
        tools.elevator = u"/usr/bin/osascript"_s;
        tools.helperProcessName = u"fmserver_helperd"_s;
        tools.serviceTool = u"launchctl"_s;
        tools.serviceLabel = u"com.filemaker.fms"_s;
        tools.serverFolder = u"/Library/FileMaker Server"_s;
    } else {
        tools.elevator = u"/usr/bin/pkexec"_s;
        tools.fmsadminCandidates << u"/opt/FileMaker/FileMaker Server/Database Server/bin/fmsadmin"_s;
        tools.serverFolder = u"/opt/FileMaker/FileMaker Server"_s;
        tools.helperProcessName = u"fmshelper"_s;
        tools.serviceTool = u"systemctl"_s;
        tools.serviceLabel = u"fmshelper"_s;
        // Left empty when the helper is not executable, which makes elevatedArguments() fall back
        // to systemctl.
        if (isExecutableFile(installedServiceHelper()))
            tools.serviceHelper = installedServiceHelper();
    }

    // Changing the server folder alone leaves usesStandIns false.
    const QString serverDir = qEnvironmentVariable(serverDirVariable);
    if (!serverDir.isEmpty())
        tools.serverFolder = serverDir;

    const QString folder = qEnvironmentVariable(toolsDirVariable);
    if (!folder.isEmpty()) {
        // Copied before the replacements below, to tell afterwards whether any took effect.
        const PlatformTools system = tools;
        const QDir dir(folder);
        tools.pgrep = standIn(dir, tools.pgrep);
        tools.ps = standIn(dir, tools.ps);
        // An empty path has no file name to look up and must stay empty.
        if (!tools.scutil.isEmpty())
            tools.scutil = standIn(dir, tools.scutil);
        tools.elevator = standIn(dir, tools.elevator);
        const QString fmsadmin = dir.filePath(u"fmsadmin"_s);
        if (isExecutableFile(fmsadmin))
            tools.fmsadminCandidates.prepend(fmsadmin);
        // Compares results, not the variable: a folder with none of the tools leaves this false, a
        // single differing path makes it true.
        tools.usesStandIns = tools.pgrep != system.pgrep || tools.ps != system.ps ||
                             tools.scutil != system.scutil || tools.elevator != system.elevator ||
                             tools.fmsadminCandidates != system.fmsadminCandidates;
    }
    return tools;
}

QString PlatformTools::defaultFmsadminPath() const
{
    for (const QString& candidate : fmsadminCandidates) {
        if (isExecutableFile(candidate))
            return candidate;
    }
    // Returned unchecked, so the caller may get a path where nothing can be run.
    return u"/usr/local/bin/fmsadmin"_s;
}

QString PlatformTools::serviceCommand(const QString& action) const
{
    // The parts are joined without quoting, and on macOS a shell splits the result, so each must
    // be a single word.
    return serviceTool + u' ' + action + u' ' + serviceLabel;
}

QStringList PlatformTools::elevatedArguments(const QString& action) const
{
    if constexpr (isMac) {
        // One AppleScript line; the command and the prompt are built from fixed words only, so
        // nothing inside the quotes needs escaping.
        const QString script = u"do shell script \""_s + serviceCommand(action) + u"\" with prompt \""_s +
                               servicePrompt(action) + u"\" with administrator privileges"_s;
        return {u"-e"_s, script};
    }
    // pkexec can show a prompt of ours only for a program that a polkit action names, and the
    // helper is that program; systemctl would get polkit's generic text.
    if (!serviceHelper.isEmpty())
        return {serviceHelper, action};
    // serviceTool holds only the bare name, so the full path is given here.
    return {u"/usr/bin/systemctl"_s, action, serviceLabel};
}

QString PlatformTools::servicePrompt(const QString& action)
{
    // On macOS this lands inside an AppleScript string, where a double quote would end it early.
    return u"Vantorel wants to "_s + action + u" the FileMaker Server service."_s;
}

QString PlatformTools::installedServiceHelper()
{
    return QStringLiteral(VANTOREL_SERVICE_HELPER);
}

CommandResult PlatformTools::runElevated(const QString& action,
                                         std::shared_ptr<ProcessRunner::RunControl> control) const
{
    // As a change, the run is not killed when the program quits or its output passes the limit.
    const ProcessRunner::RunOptions options{ProcessRunner::RunKind::changes, {}, std::move(control), {}};
    CommandResult result = ProcessRunner::runProcess(elevator, elevatedArguments(action), options);
    // Only the text is replaced; the exit code stays 126, so the result still reads as a failure.
    if (!isMac && result.exitCode == pkexecDismissed)
        result.output = u"User canceled the authentication dialog."_s;
    return result;
}
