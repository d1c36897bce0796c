#pragma once

#include <QDateTime>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// A certificate for 127.0.0.1 with the validity asked for, made with the openssl command into a
// folder of the caller's (nothing is checked in). Signed by a throwaway authority made alongside,
// or by its own key when `selfSigned`.
struct SimCertificate {
    QSslCertificate certificate;
    QSslKey key;

    bool isValid() const { return !certificate.isNull() && !key.isNull(); }

    // On failure returns an empty certificate and puts openssl's complaint into `error`.
    static SimCertificate make(const QString& folder, const QDateTime& notBefore, const QDateTime& notAfter,
                               bool selfSigned, QString* error);
};
