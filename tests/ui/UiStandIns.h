#pragma once

#include "PlatformTools.h"
#include "ServerStatus.h"
#include "StandInTools.h"

#include <QTemporaryDir>
#include <memory>

class AppDelegate;
class QWidget;

// Stand-in tools for the window tests: the recording fmsadmin and elevated runner of StandInTools,
// a pgrep whose answers the test sets (so the status changes without starting processes that the
// whole machine would see) and a ps that lists nothing.
class UiStandIns {
public:
    UiStandIns();

    StandInTools& tools() { return m_tools; }
    PlatformTools platform() const;

    // Makes pgrep answer so that the next status check finds `status` (serviceOffline and unknown
    // differ only in whether fmsadmin is executable, which the test decides).
    void setProcesses(ServerStatus status);

    // A delegate on these tools whose update checks go to a closed port on this machine.
    std::unique_ptr<AppDelegate> makeDelegate() const;

private:
    StandInTools m_tools;
    QTemporaryDir m_dir;
};

// Points the settings at a private folder and names the application; for initTestCase().
void useTestApplicationSettings(const QTemporaryDir& dir);

// Empties the settings, switching the launch update check off; for init().
void resetTestSettings();

// Changes a checkbox as a screen reader or switch device does, through its accessible Toggle
// action, which emits no clicked().
void toggleAccessibly(QWidget* box);

// The name a screen reader reads for `widget`.
QString accessibleNameOf(QWidget* widget);
