/*
 * Serves canned or generated bodies over HTTPS on the loopback address, and can cut an answer
 * short, stall it or pace it. Each accepted socket has a Connection record in m_open, which the
 * handlers look up again on every call. Incoming data leads to serve, which splits requests off
 * the buffer and passes them to respond; from there pump feeds the socket piece by piece as
 * earlier bytes drain. After a complete answer pump calls serve again, so requests on one
 * connection are answered in order. A response has to be set before its request arrives, and
 * listen has to succeed before url gives a usable address.
 */
#include "HttpsTestServer.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 chunkSize = 64 * 1024; // below the C library's threshold for mapping fresh pages
// Compared before each write, so the queue can pass this limit by up to one chunk.
constexpr qint64 maxQueued = 1024 * 1024;

// The bytes of a generated body, repeated every chunkSize bytes.
const QByteArray& generatedChunk()
{
    static const QByteArray chunk = [] {
        QByteArray bytes(chunkSize, Qt::Uninitialized);
        // The first bytes are 7, 38 and 69. The values repeat after 256 bytes, since 31 is odd.
        for (qint64 i = 0; i < chunkSize; ++i)
            bytes[i] = char((i * 31 + 7) & 0xff);
        return bytes;
    }();
    return chunk;
}

QByteArray statusLine(int status)
{
    const QByteArray text = status == 200 ? "OK" : status == 404 ? "Not Found" : "Error";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + text + "\r\n";
}

} // namespace

QByteArray TestResponse::generatedBytes(qint64 size)
{
    QByteArray bytes;
    bytes.reserve(size);
    // For 3000000 bytes this appends 45 whole chunks and then 50880 bytes. It matches what pump
    // sends, because pump also starts each piece at the beginning of the chunk.
    while (bytes.size() < size)
        bytes += generatedChunk().left(size - bytes.size());
    return bytes;
}

HttpsTestServer::HttpsTestServer(const TestCertificates& certificates, QObject* parent)
    : QObject(parent)
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setLocalCertificate(certificates.server);
    ssl.setPrivateKey(certificates.serverKey);
    // Clients are not asked for a certificate of their own.
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(ssl);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &HttpsTestServer::accept);
}

bool HttpsTestServer::listen()
{
    // Port 0 lets the system pick a free port, which is read back below for use in url.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return false;
    m_port = m_server.serverPort();
    return true;
}

QUrl HttpsTestServer::url(const QString& path) const
{
    // The path is inserted last, so a percent sign in it is not taken for a placeholder. It has to
    // start with a slash.
    return QUrl(u"https://127.0.0.1:%1%2"_s.arg(m_port).arg(path));
}

void HttpsTestServer::setResponse(const QString& path, const TestResponse& response)
{
    m_responses.insert(path, response);
}

void HttpsTestServer::accept()
{
    while (m_server.hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection());
        if (!socket)
            continue;
        ++m_connections;
        socket->setParent(this);
        m_open.insert(socket, Connection());
        connect(socket, &QSslSocket::disconnected, this, [this, socket] {
            // With the entry gone, serve, pump and a pending pause find nothing to work on. The
            // socket is deleted later because this runs inside its own signal.
            m_open.remove(socket);
            socket->deleteLater();
        });
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { serve(socket); });
        connect(socket, &QSslSocket::encryptedBytesWritten, this, [this, socket] { pump(socket); });
        // Data may have arrived before readyRead was connected, and no further signal would
        // announce it.
        serve(socket);
    }
}

void HttpsTestServer::serve(QSslSocket* socket)
{
    auto open = m_open.find(socket);
    if (open == m_open.end())
        return;
    Connection& connection = *open;
    connection.request += socket->readAll();
    // One request at a time: the next one waits until the answer to this one is sent.
    while (!connection.answering) {
        // A blank line ends the request head. Until it arrives the partial head stays in the
        // buffer for the next readyRead.
        const qsizetype end = connection.request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Has to be read before the head is removed. "GET /version.json HTTP/1.1" splits into
        // three parts, and the second is the path with any query.
        const QList<QByteArray> requestLine =
            connection.request.left(connection.request.indexOf("\r\n")).split(' ');
        connection.request.remove(0, end + 4);
        ++m_requests;
        const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
        Q_EMIT requestReceived(path);
        // A short complete answer can be finished before this returns. The loop then goes on with
        // the next buffered request.
        respond(socket, connection, path);
    }
}

void HttpsTestServer::respond(QSslSocket* socket, Connection& connection, const QString& path)
{
    TestResponse notFound;
    notFound.body = "not here";
    notFound.status = 404;
    connection.answer = m_responses.value(path, notFound);
    connection.sent = 0;
    connection.answering = true;

    using Ending = TestResponse::Ending;
    const Ending ending = connection.answer.ending;
    const qint64 size = connection.answer.size();
    // The header below still announces the full size, so the client notices the missing half. A
    // size of 1 gives 1 / 2 = 0, which means headers and no body.
    connection.toSend = ending == Ending::cutHalfway || ending == Ending::stallHalfway ? size / 2 : size;

    QByteArray head = statusLine(connection.answer.status) + "Content-Type: application/octet-stream\r\n";
    // Without a length the client takes the closing of the connection as the end of the body.
    if (ending == Ending::noLength)
        head += "Connection: close\r\n";
    else
        head += "Content-Length: " + QByteArray::number(size) + "\r\n";
    socket->write(head + "\r\n");
    pump(socket);
}

void HttpsTestServer::pump(QSslSocket* socket)
{
    auto open = m_open.find(socket);
    if (open == m_open.end() || !open->answering)
        return;
    Connection& connection = *open;
    // Queue only a little at a time, so that a large body never sits in memory.
    while (connection.sent < connection.toSend && !connection.pausing &&
           socket->encryptedBytesToWrite() + socket->bytesToWrite() < maxQueued) {
        const qint64 size = std::min(connection.toSend - connection.sent, chunkSize);
        // A generatedSize of zero or more selects the generated pattern, and a negative one the
        // stored body.
        socket->write(connection.answer.generatedSize >= 0
                          ? generatedChunk().left(size)
                          : connection.answer.body.mid(connection.sent, size));
        connection.sent += size;
        if (connection.answer.paceMs > 0) {
            connection.pausing = true;
            // Pausing stops the loop after one chunk. The socket is the timer's context, so the
            // timer is dropped if the socket is destroyed first.
            QTimer::singleShot(connection.answer.paceMs, socket, [this, socket] {
                if (auto paused = m_open.find(socket); paused != m_open.end()) {
                    paused->pausing = false;
                    pump(socket);
                }
            });
        }
    }
    // More is due, so the next encryptedBytesWritten or the end of the pause calls pump again.
    if (connection.sent < connection.toSend)
        return;

    switch (connection.answer.ending) {
    case TestResponse::Ending::complete:
        // The other endings leave this set, so no later request on their connection is answered.
        connection.answering = false;
        serve(socket); // a request that came in meanwhile
        break;
    case TestResponse::Ending::noLength:
    case TestResponse::Ending::cutHalfway:
        socket->disconnectFromHost(); // after what is queued has gone out
        break;
    case TestResponse::Ending::stallHalfway:
        break; // stays open and silent until the client gives up
    }
}
