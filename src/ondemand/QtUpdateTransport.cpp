/*
 * Carries out the network side of updates: small fetches held in memory and downloads to a file.
 * Both build their request with requestFor() and run on one QNetworkAccessManager. Their signals
 * are received by the transport itself, which disposes of the finished reply or download and calls
 * back only while the caller's context still exists. download() also returns a function that
 * cancels it.
 */
#include "NetworkFailureText.h"
#include "UpdateDownload.h"
#include "UpdateTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

// A GET request for `url`: fetched from the server every time (never from a cache), never
// redirected from HTTPS to plain HTTP, and verified against the trusted authorities.
QNetworkRequest requestFor(const UpdateConnection& connection, const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // setTransferTimeout() takes milliseconds and aborts the transfer when no data moves for that
    // long.
    request.setTransferTimeout(int(connection.transferTimeout.count()));

    // Works on a copy of the default configuration, so the extra authorities add to the usual ones
    // and apply to this request alone.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    for (const QByteArray& pem : connection.extraCaCertificates)
        ssl.addCaCertificates(QSslCertificate::fromData(pem, QSsl::Pem));
    request.setSslConfiguration(ssl);
    return request;
}

// Replies and downloads are this object's, so its destruction ends them before anything they
// report reaches a caller that is itself being destroyed.
class QtUpdateTransport final : public QObject, public UpdateTransport {
public:
    explicit QtUpdateTransport(QObject* parent)
        : QObject(parent)
    {
    }

    void fetch(const UpdateConnection& connection, const QUrl& url, QObject* context,
               std::function<void(const std::optional<QByteArray>&, const QString&)> done) override
    {
        QNetworkReply* reply = m_network->get(requestFor(connection, url));
        // The receiver is this object and not context, because the reply has to be deleted even
        // when the caller is gone; the QPointer then keeps done from being called. The signal also
        // comes after an error, so this one handler covers both results.
        connect(reply, &QNetworkReply::finished, this,
                [reply, caller = QPointer(context), done = std::move(done)] {
                    reply->deleteLater();
                    if (!caller)
                        return;
                    if (reply->error() != QNetworkReply::NoError)
                        done(std::nullopt, networkFailureText(*reply));
                    else
                        done(reply->readAll(), {});
                });
    }

    std::function<void()> download(const UpdateConnection& connection, const QUrl& url,
                                   const QString& destination, QObject* context,
                                   DownloadReport report) override
    {
        auto* download = new UpdateDownload(destination, this);
        const QPointer caller(context);
        connect(download, &UpdateDownload::progress, this, [caller, report](double fraction) {
            if (caller)
                report.progress(fraction);
        });
        connect(download, &UpdateDownload::finished, this, [caller, report, download](const QUrl& fileURL) {
            // Deletion is deferred because the download is still emitting this signal.
            download->deleteLater();
            if (caller)
                report.finished(fileURL);
        });
        connect(download, &UpdateDownload::failed, this, [caller, report, download](const QString& message) {
            download->deleteLater();
            if (caller)
                report.failed(message);
        });
        download->start(m_network, requestFor(connection, url));
        // The QPointer turns null once the download is deleted, so a cancel that comes after that
        // does nothing.
        return [task = QPointer(download)] {
            if (task) {
                task->cancel();
                task->deleteLater();
            }
        };
    }

private:
    QNetworkAccessManager* m_network = new QNetworkAccessManager(this);
};

} // namespace

// The parent owns the transport; with a null parent the caller has to delete it.
extern "C" Q_DECL_EXPORT UpdateTransport* vantorel_update_transport(QObject* parent)
{
    return new QtUpdateTransport(parent);
}
