#pragma once

#include "CommandEnabling.h"
#include "NamedColors.h"
#include "PendingAction.h"

#include <QWidget>
#include <map>
#include <optional>

class ActionButton;
class ApplicationShell;
class BusySpinner;
class LogCard;
class QLabel;
class ConfirmationAlert;
class HealthSection;
class QMessageBox;
class QToolButton;
class ServerController;
class SheetHost;
class StatusSection;
class SymbolButton;
class UpdateChecker;

// The program's one window: a fixed-width column with the header, the status section, the
// Database Server and Server Service cards and the log. It reads the controller's published state
// and calls its operations; it keeps only which sheet is open and which confirmation is pending.
class ContentView : public QWidget {
    Q_OBJECT
public:
    ContentView(ServerController& controller, UpdateChecker& updateChecker, ApplicationShell& shell,
                QWidget* parent = nullptr);
    ~ContentView() override;

    // The width of the column, without the window's padding.
    static constexpr int contentWidth = 440;

    ActionButton* commandButton(ServerCommand command) const;
    // What a click on the command's button does: run it, or ask first.
    void runCommand(ServerCommand command);
    std::optional<PendingAction> confirmAction() const { return m_confirmAction; }
    // The confirmation alert while one is shown.
    QMessageBox* confirmationAlert() const;

    bool showClientList() const { return m_showClientList; }
    bool showProcessList() const { return m_showProcessList; }
    bool showDatabaseList() const { return m_showDatabaseList; }
    void setShowDatabaseList(bool value);
    void setShowClientList(bool value);
    void setShowProcessList(bool value);
    // The Server Events sheet: the server's Event.log.
    bool showEventLog() const { return m_showEventLog; }
    void setShowEventLog(bool value);
    // The Schedules sheet; the main window's menu and the Health section ask for it.
    bool showScheduleList() const { return m_showScheduleList; }
    void setShowScheduleList(bool value);

    SheetHost& sheets() const { return *m_sheets; }
    HealthSection* healthSection() const { return m_health; }

    // "Version " and the application's version, "—" when there is none.
    static QString versionText();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void showClientListChanged();
    void showProcessListChanged();
    void showDatabaseListChanged();
    void showEventLogChanged();
    void showScheduleListChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildDatabaseCard();
    QWidget* buildServiceCard();
    ActionButton* addCommand(ServerCommand command, const QString& title, const QString& accessibleName,
                             const QString& symbol, NamedColor color, QWidget* parent);
    void confirm(PendingAction action);
    // Where the Health section's buttons lead.
    void openEventsSheet();
    void openSchedulesSheet();
    void render();

    ServerController& m_controller;
    UpdateChecker& m_updateChecker;
    ApplicationShell& m_shell;

    std::optional<PendingAction> m_confirmAction;
    bool m_showClientList = false;
    bool m_showProcessList = false;
    bool m_showDatabaseList = false;
    bool m_showEventLog = false;
    bool m_showScheduleList = false;
    bool m_refreshOnPaint = false;

    QToolButton* m_iconButton = nullptr;
    BusySpinner* m_spinner = nullptr;
    SymbolButton* m_processesButton = nullptr;
    SymbolButton* m_settingsButton = nullptr;
    StatusSection* m_status = nullptr;
    HealthSection* m_health = nullptr; // none when the application watches no health
    LogCard* m_log = nullptr;
    std::map<ServerCommand, ActionButton*> m_commands;
    ConfirmationAlert* m_alert = nullptr;
    SheetHost* m_sheets = nullptr;
};
