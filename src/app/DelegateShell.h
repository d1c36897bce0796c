#pragma once

#include "ApplicationShell.h"

class AppDelegate;

// The windows' view of the application delegate: forwards the appearance setting and the About
// panel, and relays the delegate's appearance notifications.
class DelegateShell : public ApplicationShell {
    Q_OBJECT

public:
    explicit DelegateShell(AppDelegate& delegate);

    AppAppearance appearance() const override;
    void setAppearance(AppAppearance value) override;
    TrayPreferences& trayPreferences() override;
    HealthMonitor* health() override;
    void showAbout() override;

private:
    AppDelegate& m_delegate;
};
