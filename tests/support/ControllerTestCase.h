#pragma once

#include "ServerController.h"
#include "StandInTools.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>

// Base of the controller tests: private settings for the run, and before each test function a
// fresh folder of stand-in tools with a controller built on them.
class ControllerTestCase : public QObject {
    Q_OBJECT

protected:
    explicit ControllerTestCase(QString applicationName);

    ServerController& controller() { return *m_controller; }
    StandInTools& tools() { return *m_tools; }
    // A wait that normally takes `ms`, scaled for slow machines and sanitizer builds.
    static int timeout(int ms = 5000);

protected Q_SLOTS:
    void initTestCase();
    void init(); // a test that needs more before each function declares its own init() calling this one
    void cleanup();

private:
    const QString m_applicationName;
    QTemporaryDir m_settingsDir;
    std::unique_ptr<StandInTools> m_tools;
    std::unique_ptr<ServerController> m_controller;
};
