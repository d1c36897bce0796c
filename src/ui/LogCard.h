#pragma once

#include "SectionCard.h"
#include "ServerStatus.h"

#include <optional>

class LogView;
class ServerController;
class SymbolLabel;

// The card at the bottom of the main window: the last command's log without its blank lines, on
// a background coloured by the outcome, with a success or failure symbol beside the title.
class LogCard : public SectionCard {
    Q_OBJECT
public:
    explicit LogCard(ServerController& controller, QWidget* parent = nullptr);

    // Cheap unless the log changed since the last call.
    void render();

    LogView* view() const { return m_view; }
    // The outcome symbol; hidden while the log is neutral.
    SymbolLabel* statusIcon() const { return m_icon; }

private:
    ServerController& m_controller;
    SymbolLabel* m_icon;
    LogView* m_view;
    std::optional<LogStatus> m_shownStatus;
    bool m_logChanged = true;
};
