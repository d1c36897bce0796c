#pragma once

#include "AppAppearance.h"

#include <QObject>

class HealthMonitor;
class TrayPreferences;

// What the windows ask of the application around them: the appearance setting, the tray's
// preferences and the About panel. The application layer implements it, so the windows never reach up into
// that layer.
class ApplicationShell : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual AppAppearance appearance() const = 0;
    virtual void setAppearance(AppAppearance value) = 0;
    virtual TrayPreferences& trayPreferences() = 0;
    // What watches the server's health; none where the windows show no Health section.
    virtual HealthMonitor* health() { return nullptr; }
    virtual void showAbout() = 0;

Q_SIGNALS:
    void appearanceChanged();
};
