#pragma once

#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

class SimulatedServer;

// Lets clients come and go while the Database Server runs: every period (give or take half of
// it) one client connects or one leaves, keeping between two and seven connected
// (after a start of the Database Server, clients join until there are two).
class ClientChurn : public QObject {
    Q_OBJECT
public:
    // A period of 0 keeps the clients as they are.
    ClientChurn(SimulatedServer& server, int periodMs, QObject* parent = nullptr);

Q_SIGNALS:
    void changed();

private:
    void step();
    void scheduleNext();

    SimulatedServer& m_server;
    int m_periodMs;
    QTimer m_timer;
    QRandomGenerator m_random;
};
