// vantorel-sim-supervisor <folder> [--user NAME] [--churn-ms N] [--delay-ms N] [--watch-pid PID]
// Started by vantorel-sim; reads the admin password from the simulation's password file.

#include "SimCertificate.h"
#include "SimLayout.h"
#include "SimServerFolder.h"
#include "SimTlsListener.h"
#include "Supervisor.h"
#include "TerminationSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

using namespace Qt::StringLiterals;

// Prepares the folder, certificate and HTTPS port, then the supervisor, and runs the event loop.
// Returns 2 for wrong usage and 1 when a setup step fails; otherwise the event loop's own code.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(u"folder"_s, u"The simulation folder."_s);
    const QCommandLineOption user(u"user"_s, u"The admin account's name."_s, u"name"_s, u"admin"_s);
    const QCommandLineOption churn(u"churn-ms"_s, u"Mean time between client arrivals and departures."_s,
                                   u"ms"_s, u"0"_s);
    const QCommandLineOption delay(u"delay-ms"_s, u"How long each command takes."_s, u"ms"_s, u"0"_s);
    const QCommandLineOption watchPid(u"watch-pid"_s, u"End when this process ends."_s, u"pid"_s, u"0"_s);
    const QCommandLineOption backupAge(u"backup-age-hours"_s, u"Age of the newest backup."_s, u"hours"_s,
                                       u"7"_s);
    const QCommandLineOption certificateDays(u"certificate-days"_s, u"Days the HTTPS certificate has left."_s,
                                             u"days"_s, u"400"_s);
    const QCommandLineOption selfSigned(u"certificate-self-signed"_s, u"The certificate signs itself."_s);
    const QCommandLineOption httpsPort(u"https-port"_s, u"Port of the HTTPS listener."_s, u"port"_s, u"0"_s);
    parser.addOptions({user, churn, delay, watchPid, backupAge, certificateDays, selfSigned, httpsPort});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: vantorel-sim-supervisor <folder> [options]\n");
        return 2;
    }

    SupervisorOptions options;
    options.folder = parser.positionalArguments().constFirst();
    options.user = parser.value(user);
    // Text that is not a number reads as 0 and negative values are raised to 0, so "abc" and "-5"
    // both turn churn off.
    options.churnMs = qMax(0, parser.value(churn).toInt());
    options.delayMs = qMax(0, parser.value(delay).toInt());
    options.watchPid = parser.value(watchPid).toLongLong();

    QFile passwordFile(SimLayout(options.folder).passwordFile());
    if (!passwordFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the admin password: %s\n", qPrintable(passwordFile.errorString()));
        return 1;
    }
    QString password = QString::fromUtf8(passwordFile.readAll());
    // Removes one trailing newline, as an editor or echo leaves it; other whitespace counts as
    // part of the password.
    if (password.endsWith(u'\n'))
        password.chop(1);

    // The server's folder and its HTTPS port are ready before the supervisor answers, so that the
    // program finds them from its first check.
    const SimLayout layout(options.folder);
    QString setupError;
    if (!SimServerFolder::prepare(layout.serverDir(), parser.value(backupAge).toDouble(), &setupError)) {
        std::fprintf(stderr, "cannot prepare the server folder: %s\n", qPrintable(setupError));
        return 1;
    }
    const QString tlsFolder = layout.stateDir() + u"/tls"_s;
    // Starts from an empty folder, so nothing from an earlier run's certificate remains.
    QDir(tlsFolder).removeRecursively();
    QDir().mkpath(tlsFolder);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const int days = parser.value(certificateDays).toInt();
    // The extra hour keeps a count of whole days at the requested number while the simulation
    // starts: 400 days give 34,563,600 seconds, which still reads as 400 a minute later. qint64
    // keeps the product from overflowing int, which would happen above 24,855 days.
    const QDateTime expiry = now.addSecs(qint64(days) * 86400 + 3600);
    // The start lies 30 days before now or before the expiry, whichever is earlier, so it always
    // precedes the expiry. With 400 days left it is 30 days ago; with -10, an expired certificate,
    // it is about 40 days ago.
    const SimCertificate certificate =
        SimCertificate::make(tlsFolder, qMin(now.addDays(-30), expiry.addDays(-30)), expiry,
                             parser.isSet(selfSigned), &setupError);
    if (!certificate.isValid()) {
        std::fprintf(stderr, "cannot make the HTTPS certificate: %s\n", qPrintable(setupError));
        return 1;
    }
    SimTlsListener https(certificate);
    QSaveFile portFile(layout.httpsPortFile());
    // The port file gets the port the listener reports, not the option's value, which is 0 by
    // default. It appears only on commit(), after listening has succeeded, so whoever finds it can
    // connect.
    if (!https.listen(quint16(parser.value(httpsPort).toUInt()), &setupError) ||
        !portFile.open(QIODevice::WriteOnly) || portFile.write(QByteArray::number(https.port()) + '\n') < 0 ||
        !portFile.commit()) {
        std::fprintf(stderr, "cannot listen for HTTPS: %s\n",
                     qPrintable(setupError + portFile.errorString()));
        return 1;
    }

    Supervisor supervisor(options, password);
    QString error;
    if (!supervisor.listen(&error)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(error));
        return 1;
    }
    TerminationSignals terminationSignals;
    // received() is emitted from the event loop, so shutDown() never interrupts a request halfway.
    // A signal that arrives before exec() waits in the pipe until the loop starts.
    QObject::connect(&terminationSignals, &TerminationSignals::received, &supervisor, &Supervisor::shutDown);
    return app.exec();
}
