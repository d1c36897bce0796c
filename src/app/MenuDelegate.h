#pragma once

#include <QObject>

class QAction;
class QMenu;

// What the menu repairs route to: the About panel, the Settings command, and the hook that runs
// just before a top-level menu opens. It owns the two actions it puts into the application menu,
// whose identity is how the repairs recognise their own items.
class MenuDelegate : public QObject {
    Q_OBJECT
public:
    explicit MenuDelegate(QObject* parent = nullptr);
    ~MenuDelegate() override;

    // Shows the About panel when triggered; takes the place of the application menu's About item.
    QAction* aboutAction() const { return m_aboutAction; }
    // "Settings…" on the standard preferences shortcut; calls openSettings().
    QAction* settingsAction() const { return m_settingsAction; }

    virtual void menuNeedsUpdate(QMenu* menu) = 0;
    virtual void showAbout() = 0;
    virtual void openSettings() = 0;

private:
    QAction* m_aboutAction;
    QAction* m_settingsAction;
};
