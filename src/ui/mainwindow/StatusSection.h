#pragma once

#include "SectionCard.h"

class ActionButton;
class QLabel;
class ServerController;
class StatusDot;
class SymbolButton;
class SymbolLabel;

// The top of the main window: the status with its colour and the time of the last check, the
// refresh button, the machine's name and the client and database figures.
class StatusSection : public CardFrame {
    Q_OBJECT
public:
    StatusSection(ServerController& controller, const QString& serverName, QWidget* parent = nullptr);

    // Shows the controller's current state.
    void render();

Q_SIGNALS:
    // The client-list button was clicked.
    void clientListRequested();
    // The database-list button was clicked.
    void databaseListRequested();

private:
    ServerController& m_controller;
    StatusDot* m_dot;
    QLabel* m_statusLabel;
    QLabel* m_checkedLabel;
    SymbolButton* m_refreshButton;
    QLabel* m_serverName;
    QWidget* m_hintRow;
    QLabel* m_hintLabel;
    QWidget* m_figuresRow;
    QLabel* m_clientsText;
    QLabel* m_databasesText;
    SymbolButton* m_clientListButton;
    SymbolButton* m_databaseListButton;
};
