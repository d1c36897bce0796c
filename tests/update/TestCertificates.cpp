/*
 * Makes a certificate authority and a server certificate signed by it by running the openssl
 * command, then loads the results as Qt objects. The extension file is written first, and each
 * openssl run uses the same folder as its working directory, so files are passed by bare name. The
 * first failing step ends the work with a message in error.
 */
#include "TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

bool runOpenssl(const QString& folder, const QStringList& arguments, QString* error)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    // openssl writes its complaints to standard error, and merging the channels lets readAll pick
    // them up for the message.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(u"openssl"_s, arguments);
    // Also fails when openssl cannot be started, in which case errorString tells why.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        *error = u"openssl "_s + arguments.join(u' ') + u": "_s + openssl.errorString() + u'\n' +
                 QString::fromLocal8Bit(openssl.readAll());
        return false;
    }
    return true;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file gives empty data and so a null certificate or key, which isValid catches
    // in generate.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TestCertificates TestCertificates::generate(const QString& folder, QString* error)
{
    const QDir dir(folder);
    QFile extensions(dir.filePath(u"server.ext"_s));
    if (!extensions.open(QIODevice::WriteOnly)) {
        *error = extensions.errorString();
        return TestCertificates();
    }
    extensions.write("subjectAltName=IP:127.0.0.1\n"
                     "basicConstraints=critical,CA:FALSE\n"
                     "keyUsage=critical,digitalSignature,keyEncipherment\n"
                     "extendedKeyUsage=serverAuth\n");
    // Flushes the text to disk before openssl reads it.
    extensions.close();

    // The -nodes option leaves the keys unencrypted, so openssl does not stop to ask for a
    // passphrase.
    const QStringList ecKey = {u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s,
                               u"-nodes"_s};
    // The order matters: the last command signs server.csr with ca.pem and ca.key, which the first
    // two leave behind. The && skips the remaining commands after a failure.
    const bool made =
        runOpenssl(folder,
                   QStringList{u"req"_s, u"-x509"_s} + ecKey +
                       QStringList{u"-keyout"_s, u"ca.key"_s, u"-out"_s, u"ca.pem"_s, u"-days"_s, u"2"_s,
                                   u"-subj"_s, u"/CN=Vantorel Test Authority"_s, u"-addext"_s,
                                   u"basicConstraints=critical,CA:TRUE"_s, u"-addext"_s,
                                   u"keyUsage=critical,keyCertSign,cRLSign"_s},
                   error) &&
        runOpenssl(folder,
                   QStringList{u"req"_s} + ecKey +
                       QStringList{u"-keyout"_s, u"server.key"_s, u"-out"_s, u"server.csr"_s, u"-subj"_s,
                                   u"/CN=127.0.0.1"_s},
                   error) &&
        runOpenssl(folder,
                   {u"x509"_s, u"-req"_s, u"-in"_s, u"server.csr"_s, u"-CA"_s, u"ca.pem"_s, u"-CAkey"_s,
                    u"ca.key"_s, u"-set_serial"_s, u"2"_s, u"-days"_s, u"2"_s, u"-extfile"_s, u"server.ext"_s,
                    u"-out"_s, u"server.pem"_s},
                   error);
    if (!made)
        return TestCertificates();

    TestCertificates certificates;
    certificates.authority = QSslCertificate(readFile(dir.filePath(u"ca.pem"_s)));
    certificates.server = QSslCertificate(readFile(dir.filePath(u"server.pem"_s)));
    // The algorithm has to match the ec key type requested above, or the key loads as null.
    certificates.serverKey = QSslKey(readFile(dir.filePath(u"server.key"_s)), QSsl::Ec);
    if (!certificates.isValid())
        *error = u"openssl wrote certificates that Qt cannot read"_s;
    return certificates;
}
