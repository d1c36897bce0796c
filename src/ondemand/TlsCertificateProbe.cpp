/*
 * Opens a TLS connection to a port on this machine, reads the certificate presented there and
 * closes again without sending any data of its own. probe() either fills in the certificate's
 * fields or leaves them as they were constructed and sets a problem text. It blocks the calling
 * thread while it waits for the handshake.
 */
#include "CertificateProbe.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>

using namespace Qt::StringLiterals;

namespace {

// lupdate reads the context from the class, which a plain helper function cannot give it.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CertificateProbe)
};

// The certificate a fresh installation presents is issued in the server's own name.
bool isServerDefault(const QSslCertificate& certificate)
{
    // Looks at the issuer, not the subject, and an attribute may hold several values. An issuer
    // organization of "filemaker test" matches whatever its case; "Example CA" does not.
    for (const auto attribute : {QSslCertificate::CommonName, QSslCertificate::Organization})
        for (const QString& value : certificate.issuerInfo(attribute))
            if (value.contains(u"FileMaker"_s, Qt::CaseInsensitive))
                return true;
    return false;
}

CertificateReading probe(quint16 port, int timeoutMs)
{
    CertificateReading reading;
    reading.port = port;
    const QString address = u"127.0.0.1:"_s + QString::number(port);
    if (!QSslSocket::supportsSsl()) {
        reading.problem = Text::tr("TLS is not available to this program.");
        return reading;
    }
    QSslSocket socket;
    // A self-signed or expired certificate would otherwise fail the handshake before it could be
    // read and described.
    socket.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHostEncrypted(u"127.0.0.1"_s, port);
    if (!socket.waitForEncrypted(timeoutMs)) {
        if (socket.error() == QAbstractSocket::ConnectionRefusedError)
            reading.problem = Text::tr("Nothing is listening on %1.").arg(address);
        else if (socket.error() == QAbstractSocket::SocketTimeoutError)
            reading.problem = Text::tr("%1 did not complete a TLS handshake in time.").arg(address);
        else
            reading.problem = Text::tr("No TLS handshake with %1: %2").arg(address, socket.errorString());
        socket.abort();
        return reading;
    }
    // Taken as a copy before the connection is dropped, so it can still be read afterwards.
    const QSslCertificate certificate = socket.peerCertificate();
    socket.abort();
    if (certificate.isNull()) {
        reading.problem = Text::tr("%1 presented no certificate.").arg(address);
        return reading;
    }
    reading.expiry = certificate.expiryDate();
    reading.subject = certificate.subjectDisplayName();
    reading.selfSigned = certificate.isSelfSigned();
    reading.serverDefault = isServerDefault(certificate);
    return reading;
}

} // namespace

// Replaces the whole of *reading, so nothing of an earlier probe remains; the pointer must not be
// null.
extern "C" Q_DECL_EXPORT void vantorel_probe_certificate(quint16 port, int timeoutMs,
                                                         CertificateReading* reading)
{
    *reading = probe(port, timeoutMs);
}
