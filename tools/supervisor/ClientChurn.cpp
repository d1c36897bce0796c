/*
 * Changes the simulated server's client list at random intervals through a single-shot timer that
 * each step arms anew. While the Database Server runs, a step connects an absent sample client or
 * removes a connected one, as the limits allow.
 */
#include "ClientChurn.h"

#include "SimulatedServer.h"

namespace {

constexpr qsizetype fewestClients = 2;
constexpr qsizetype mostClients = 7;

} // namespace

ClientChurn::ClientChurn(SimulatedServer& server, int periodMs, QObject* parent)
    : QObject(parent)
    , m_server(server)
    , m_periodMs(periodMs)
    , m_random(QRandomGenerator::securelySeeded())
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ClientChurn::step);
    if (m_periodMs > 0)
        scheduleNext();
}

void ClientChurn::scheduleNext()
{
    // The upper bound is exclusive, hence the + 1: a period of 6000 gives 3000 to 9000 ms.
    m_timer.start(m_periodMs / 2 + int(m_random.bounded(m_periodMs + 1)));
}

void ClientChurn::step()
{
    // Armed before the check, so the steps go on while the Database Server is down and take effect
    // again once it is back.
    scheduleNext();
    if (!m_server.databaseServerRunning())
        return;

    const QList<SimClient>& connected = m_server.clients();
    QList<SimClient> away;
    for (const SimClient& candidate : sampleClients()) {
        const bool present = std::any_of(connected.cbegin(), connected.cend(), [&](const SimClient& client) {
            return client.user == candidate.user;
        });
        if (!present)
            away << candidate;
    }
    const qsizetype count = connected.size();
    const bool canJoin = !away.isEmpty() && count < mostClients;
    const bool canLeave = count > fewestClients;
    // With two clients or fewer nobody may leave, with seven nobody may join, and in between a
    // coin decides.
    if (canJoin && (!canLeave || m_random.bounded(2) == 0))
        m_server.connectClient(away.at(m_random.bounded(int(away.size()))));
    else if (canLeave)
        m_server.removeClient(connected.at(m_random.bounded(int(count))).id);
    Q_EMIT changed();
}
