#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// A throwaway certificate authority and a server certificate it signed for 127.0.0.1, made with
// the openssl command for this run only. Nothing trusts the authority unless told to.
struct TestCertificates {
    QSslCertificate authority;
    QSslCertificate server;
    QSslKey serverKey;

    // Writes the keys and certificates into `folder`. On failure returns an empty set and puts
    // openssl's complaint into `error`.
    static TestCertificates generate(const QString& folder, QString* error);

    bool isValid() const { return !authority.isNull() && !server.isNull() && !serverKey.isNull(); }
};
