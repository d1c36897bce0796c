#include "SimCertificate.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

bool runOpenssl(const QString& folder, const QStringList& arguments, QString* error)
{
    QProcess openssl;
    // The arguments use bare file names, which resolve against this folder.
    openssl.setWorkingDirectory(folder);
    // openssl reports problems on standard error; merging the channels brings them into the error
    // text below.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(u"openssl"_s, arguments);
    // waitForFinished() is false both when openssl could not start and after 60 seconds; a crash
    // or a non-zero exit code counts as failure too.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        *error = u"openssl "_s + arguments.join(u' ') + u": "_s + openssl.errorString() + u'\n' +
                 QString::fromLocal8Bit(openssl.readAll());
        return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& content, QString* error)
{
    QFile file(path);
    // A short write, as on a full disk, counts as failure as well.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        *error = path + u": "_s + file.errorString();
        return false;
    }
    return true;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// openssl's form of a time: 20270303120000Z.
QString asn1Time(const QDateTime& time)
{
    // The Z stands for UTC, so a local time must be converted first: 14:00 at UTC+2 becomes
    // 120000Z.
    return time.toUTC().toString(u"yyyyMMddHHmmss"_s) + u'Z';
}

} // namespace

SimCertificate SimCertificate::make(const QString& folder, const QDateTime& notBefore,
                                    const QDateTime& notAfter, bool selfSigned, QString* error)
{
    // openssl ca needs a database and a serial file, so both are rewritten at each call. In the
    // configuration, copy_extensions carries the request's subjectAltName into the certificate,
    // which would otherwise lose it.
    const QDir dir(folder);
    // `openssl ca` is the one openssl command that takes both ends of the validity as dates, which
    // an expired certificate needs.
    const bool prepared =
        dir.mkpath(u"issued"_s) && writeFile(dir.filePath(u"index.txt"_s), {}, error) &&
        writeFile(dir.filePath(u"serial"_s), "1000\n", error) &&
        writeFile(dir.filePath(u"ca.cnf"_s),
                  "[ca]\ndefault_ca = own\n[own]\ndatabase = index.txt\nnew_certs_dir = issued\n"
                  "serial = serial\ndefault_md = sha256\npolicy = any\nunique_subject = no\n"
                  "copy_extensions = copy\n[any]\ncommonName = supplied\norganizationName = optional\n",
                  error);
    if (!prepared)
        return SimCertificate();
    // -nodes leaves the private key unencrypted, so Qt can load it without a passphrase.
    const QStringList ecKey = {u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s,
                               u"-nodes"_s};
    bool made =
        runOpenssl(folder,
                   QStringList{u"req"_s, u"-new"_s} + ecKey +
                       QStringList{u"-keyout"_s, u"server.key"_s, u"-out"_s, u"server.csr"_s, u"-subj"_s,
                                   u"/CN=127.0.0.1"_s, u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s},
                   error);
    QStringList signing{u"ca"_s,         u"-config"_s,        u"ca.cnf"_s,   u"-batch"_s,
                        u"-in"_s,        u"server.csr"_s,     u"-out"_s,     u"server.pem"_s,
                        u"-startdate"_s, asn1Time(notBefore), u"-enddate"_s, asn1Time(notAfter),
                        u"-notext"_s};
    if (selfSigned) {
        // The key that signed the request also signs the certificate, so no authority is made.
        signing << u"-selfsign"_s << u"-keyfile"_s << u"server.key"_s;
    } else {
        // The authority gets its own key and runs 3650 days from now, whatever validity the server
        // certificate has. Testing made first keeps an earlier error from being overwritten.
        made =
            made && runOpenssl(folder,
                               QStringList{u"req"_s, u"-x509"_s} + ecKey +
                                   QStringList{u"-keyout"_s, u"ca.key"_s, u"-out"_s, u"ca.pem"_s, u"-days"_s,
                                               u"3650"_s, u"-subj"_s, u"/CN=Vantorel Simulated Authority"_s},
                               error);
        signing << u"-cert"_s << u"ca.pem"_s << u"-keyfile"_s << u"ca.key"_s;
    }
    made = made && runOpenssl(folder, signing, error);
    if (!made)
        return SimCertificate();
    SimCertificate result;
    result.certificate = QSslCertificate(readFile(dir.filePath(u"server.pem"_s)));
    // The algorithm must match the ec key requested above, or the key loads as null.
    result.key = QSslKey(readFile(dir.filePath(u"server.key"_s)), QSsl::Ec);
    // An unreadable result is still returned, with error set.
    if (!result.isValid())
        *error = u"openssl wrote a certificate that Qt cannot read"_s;
    return result;
}
