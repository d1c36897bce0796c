#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QUrl>
#include <chrono>

// How the update checker reaches its server: the version document's address and the settings every
// request carries. Certificates are always verified; `extraCaCertificates` are trusted in addition
// to the system's authorities, which lets a test server on this machine use a certificate of its own.
struct UpdateConnection {
    QUrl versionURL;
    QList<QSslCertificate> extraCaCertificates;
    // A transfer during which no data moves for this long fails.
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(60);

    // The real update server.
    static UpdateConnection forThisRelease();

    // A GET request for `url`: fetched from the server every time (never from a cache), never
    // redirected from HTTPS to plain HTTP, and verified against the trusted authorities.
    QNetworkRequest requestFor(const QUrl& url) const;
};
