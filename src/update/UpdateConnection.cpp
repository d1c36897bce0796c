#include "UpdateConnection.h"

#include "ReleaseInfo.h"

#include <QSslConfiguration>

UpdateConnection UpdateConnection::forThisRelease()
{
    UpdateConnection connection;
    connection.versionURL = ReleaseInfo::versionURL();
    return connection;
}

QNetworkRequest UpdateConnection::requestFor(const QUrl& url) const
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(int(transferTimeout.count()));

    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraCaCertificates.isEmpty())
        ssl.addCaCertificates(extraCaCertificates);
    request.setSslConfiguration(ssl);
    return request;
}
