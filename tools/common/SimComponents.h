#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A component fmsadmin starts and stops on its own, as the simulated server has it.
struct SimComponent {
    QString id;          // the word on fmsadmin's command line
    QString processName; // its stand-in process; empty for those without a process of their own
    bool hasAutoRestart = false;
    bool runsAtFirst = true; // state of a freshly started simulation
    bool autoRestartAtFirst = false;
};

// ADMINSERVER, HTTPSERVER, FMSE, FMSIB, XDBC, WPE, FMDAPI, ODATA.
const QList<SimComponent>& simComponents();
const SimComponent* findSimComponent(const QString& id);

// The Database Server's process and the background service's helper, named as on this platform
// (Linux cuts process names at 15 characters, which these fit).
QString databaseProcessName();
QString helperProcessName();

// Every process name a simulation may run; the launcher links each to the stand-in binary.
QStringList allSimProcessNames();
