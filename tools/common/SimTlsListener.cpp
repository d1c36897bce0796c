/*
 * Presents a given certificate to clients on the loopback address. The constructor sets up TLS and
 * the handling of sockets, listen() then opens the port, and the rest happens in signal handlers,
 * so a running event loop is needed.
 */
#include "SimTlsListener.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

SimTlsListener::SimTlsListener(const SimCertificate& certificate, QObject* parent)
    : QObject(parent)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate.certificate);
    configuration.setPrivateKey(certificate.key);
    // Clients are not asked for a certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    m_server.setHandshakeTimeout(5000);
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // The client only reads the certificate; a slow one is not waited for.
            QTimer::singleShot(5000, socket, &QTcpSocket::disconnectFromHost);
            // The socket is freed once it disconnects. It is also the timer's context object, so a
            // deleted socket is not called after the five seconds.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    connect(&m_server, &QSslServer::errorOccurred, this,
            [](QSslSocket* socket, QAbstractSocket::SocketError) { socket->deleteLater(); });
}

bool SimTlsListener::listen(quint16 port, QString* error)
{
    // With port 0 the system picks the port, and port() tells which one afterwards.
    if (m_server.listen(QHostAddress::LocalHost, port))
        return true;
    *error = m_server.errorString();
    return false;
}
