#pragma once

#include "ElapsedClock.h"
#include "SectionCard.h"
#include "ServerStatus.h"

#include <optional>

class LogView;
class QPushButton;
class ServerController;
class SymbolLabel;

// The card at the bottom of the main window: the last command's log without its blank lines, on
// a background coloured by the outcome, with a success or failure symbol beside the title. While a
// Database Server or service command runs, or any command waits for the password, its first line
// counts the time up and a Cancel button offers a way out of a command that does not return.
class LogCard : public SectionCard {
    Q_OBJECT
public:
    explicit LogCard(ServerController& controller, QWidget* parent = nullptr);

    // Cheap unless the log changed since the last call or a running command counts its seconds.
    void render();

    LogView* view() const { return m_view; }
    // The outcome symbol; hidden while the log is neutral.
    SymbolLabel* statusIcon() const { return m_icon; }
    QPushButton* cancelButton() const { return m_cancelButton; }

private:
    ServerController& m_controller;
    SymbolLabel* m_icon;
    LogView* m_view;
    QPushButton* m_cancelButton;
    ElapsedClock m_clock; // ticks the running time while a command runs
    std::optional<LogStatus> m_shownStatus;
    bool m_logChanged = true;
    bool m_ticking = false;
};
