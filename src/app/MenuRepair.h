#pragma once

#include <QString>

class MenuDelegate;
class QAction;
class QMenuBar;

// Repairs of the main menu, run after every pass of the event loop and before a hooked menu
// opens, so that a rebuilt menu is set right at once. Each is safe to repeat: a pass over a
// repaired menu changes nothing. None of them does anything without a main menu.
namespace MenuRepair {

// Makes `delegate` the hook of every top-level menu: it hears each menu just before it opens.
void hookMenuDelegates(QMenuBar* mainMenu, MenuDelegate* delegate);

// In the application menu (the first top-level menu): the first standard About item is replaced
// by the delegate's own About action, and unless the delegate's "Settings…" action is already
// there, a separator and that action are inserted right after the About item (at the top when
// there is none).
void insertSettingsMenuItem(QMenuBar* mainMenu, MenuDelegate* delegate);

// In each top-level menu, removes the first item whose title mentions feedback (in any case),
// then one of two separators left next to each other by the removal.
void removeFeedbackMenuItem(QMenuBar* mainMenu);

// An item's title as shown: without the "&" that marks its shortcut letter.
QString shownTitle(const QAction* action);

} // namespace MenuRepair
