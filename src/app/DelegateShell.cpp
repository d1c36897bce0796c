/*
 * Answers the windows by passing each call straight to the application delegate and keeps no copy
 * of its state, so reads and writes meet the same setting.
 */
#include "DelegateShell.h"

#include "AppDelegate.h"

DelegateShell::DelegateShell(AppDelegate& delegate)
    : ApplicationShell(&delegate)
    , m_delegate(delegate)
{
    connect(&delegate, &AppDelegate::appearanceChanged, this, &ApplicationShell::appearanceChanged);
}

AppAppearance DelegateShell::appearance() const
{
    return m_delegate.appearance();
}

void DelegateShell::setAppearance(AppAppearance value)
{
    m_delegate.setAppearance(value);
}

TrayPreferences& DelegateShell::trayPreferences()
{
    return m_delegate.trayPreferences();
}

HealthMonitor* DelegateShell::health()
{
    // Never null here, since the delegate hands out a reference.
    return &m_delegate.health();
}

void DelegateShell::showAbout()
{
    m_delegate.showAbout();
}
