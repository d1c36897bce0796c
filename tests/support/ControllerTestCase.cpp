#include "ControllerTestCase.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

ControllerTestCase::ControllerTestCase(QString applicationName)
    : m_applicationName(std::move(applicationName))
{
}

int ControllerTestCase::timeout(int ms)
{
    return TestSupport::scaledTimeout(ms);
}

void ControllerTestCase::initTestCase()
{
    QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
    QCoreApplication::setApplicationName(m_applicationName);
    TestSupport::useTemporarySettings(m_settingsDir);
}

void ControllerTestCase::init()
{
    QSettings().clear();
    m_tools = std::make_unique<StandInTools>();
    m_controller = std::make_unique<ServerController>(m_tools->platform());
    m_controller->loadPassword();
    // Tests start from the store's answer, as a user does a moment after start; without a Secret
    // Service there is none, and only what needs the password waits.
    (void)QTest::qWaitFor(
        [this] { return m_controller->isPasswordKnown() || m_controller->passwordStoreFailed(); }, timeout());
}

void ControllerTestCase::cleanup()
{
    m_controller.reset();
    m_tools.reset();
}
