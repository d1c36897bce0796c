#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <chrono>

// How the update checker reaches its server: the version document's address and the settings every
// request carries. Certificates are always verified; `extraCaCertificates` (PEM) are trusted in
// addition to the system's authorities, which lets a test server on this machine use a certificate
// of its own. Requests are fetched from the server every time (never from a cache) and never
// redirected from HTTPS to plain HTTP.
struct UpdateConnection {
    QUrl versionURL;
    QList<QByteArray> extraCaCertificates;
    // A transfer during which no data moves for this long fails.
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(60);

    // The real update server.
    static UpdateConnection forThisRelease();
};
