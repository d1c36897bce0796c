#pragma once

#include "SimCertificate.h"

#include <QObject>
#include <QSslServer>

// The simulated server's HTTPS port: completes TLS handshakes on 127.0.0.1 with the certificate
// it is given, and closes each connection once its handshake is done or a few seconds passed.
class SimTlsListener : public QObject {
    Q_OBJECT
public:
    explicit SimTlsListener(const SimCertificate& certificate, QObject* parent = nullptr);

    // Listens on `port` of 127.0.0.1 (0: a free one).
    bool listen(quint16 port, QString* error);
    quint16 port() const { return m_server.serverPort(); }

private:
    QSslServer m_server{this};
};
