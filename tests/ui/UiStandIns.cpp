/*
 * Lets UI tests decide which server processes appear to run by putting shell scripts in place of
 * pgrep and ps. The constructor writes the scripts, setProcesses changes the marker files that
 * pgrep looks up, and makeDelegate builds a delegate on those tools. The free functions isolate
 * the settings and drive widgets through Qt's accessibility interface.
 */
#include "UiStandIns.h"

#include "AppDelegate.h"
#include "TestSupport.h"
#include "UpdateConnection.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

using namespace Qt::StringLiterals;

UiStandIns::UiStandIns()
{
    // A process "runs" while a file of its name exists in running/.
    QDir(m_dir.path()).mkpath(u"running"_s);
    // The exit status of the test is the answer, 0 for found and 1 for not, as with the real
    // pgrep. The name is read from the second argument, so exactly one option must precede it.
    TestSupport::writeScript(m_dir.path(), u"pgrep"_s, u"[ -e \"$(dirname \"$0\")/running/$2\" ]\n"_s);
    // Prints a header and no process rows.
    TestSupport::writeScript(m_dir.path(), u"ps"_s, u"echo COMMAND\n"_s);
}

PlatformTools UiStandIns::platform() const
{
    PlatformTools platform = m_tools.platform();
    platform.pgrep = QDir(m_dir.path()).filePath(u"pgrep"_s);
    platform.ps = QDir(m_dir.path()).filePath(u"ps"_s);
    platform.psArguments = {};
    return platform;
}

void UiStandIns::setProcesses(ServerStatus status)
{
    const PlatformTools names = platform();
    const QDir running(QDir(m_dir.path()).filePath(u"running"_s));
    const auto mark = [&running](const QString& name, bool on) {
        if (on) {
            QFile file(running.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(file.fileName()));
        } else {
            QFile::remove(running.filePath(name));
        }
    };
    // For running both markers exist, for stopped only the helper's, and for any other status
    // neither.
    mark(names.databaseProcessName, status == ServerStatus::running);
    mark(names.helperProcessName, status == ServerStatus::running || status == ServerStatus::stopped);
}

std::unique_ptr<AppDelegate> UiStandIns::makeDelegate() const
{
    UpdateConnection connection = UpdateConnection::forThisRelease();
    // A loopback address keeps the version request on this machine.
    connection.versionURL = QUrl(u"https://127.0.0.1:9/software/vantorel/version.json"_s);
    return std::make_unique<AppDelegate>(platform(), connection);
}

void useTestApplicationSettings(const QTemporaryDir& dir)
{
    QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
    QCoreApplication::setApplicationName(u"Vantorel"_s);
    QCoreApplication::setApplicationVersion(u"1.3.0"_s);
    TestSupport::useTemporarySettings(dir);
}

void resetTestSettings()
{
    // A default QSettings uses the current organization and application names, so call
    // useTestApplicationSettings first.
    QSettings settings;
    settings.clear();
    settings.setValue(u"autoCheckForUpdatesOnLaunch"_s, false);
    settings.sync();
}

void toggleAccessibly(QWidget* box)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    const QString toggle = QAccessibleActionInterface::toggleAction();
    // Aborts the test run, since a missing action would otherwise leave the box silently
    // unchanged.
    if (!actions || !actions->actionNames().contains(toggle))
        qFatal("%s offers no Toggle action", qPrintable(box->objectName()));
    actions->doAction(toggle);
}

QString accessibleNameOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface gives an empty string.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}
