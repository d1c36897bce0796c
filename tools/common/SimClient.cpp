/*
 * Supplies the fixed sample data a simulation draws on: client templates, hosted database paths,
 * and the JSON form of one client. The client list is built on first use and then shared by
 * reference, while the path list is built anew on each call.
 */
#include "SimClient.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QJsonObject SimClient::toJson() const
{
    return {{u"id"_s, id}, {u"user"_s, user}, {u"computer"_s, computer}, {u"privilege"_s, privilege}};
}

// Order matters: with initialClientCount at 4, the entries down to Zoë Ångström are the ones
// connected at the start. Every id is 0 here, so ids from this list cannot tell clients apart.
const QList<SimClient>& sampleClients()
{
    // Precomposed (NFC) letters throughout: each accented letter is one character, as a user sees it.
    static const QList<SimClient> clients = {
        {0, u"Anna Lindqvist"_s, u"Anna’s MacBook Pro"_s, u"fmapp"_s},
        {0, u"José Núñez"_s, u"JOSE-NUNEZ-WORKSTATION-ACCOUNTING-FLOOR-3"_s, u"fmapp"_s},
        {0, u"Admin"_s, u"192.168.1.44 (Safari 17.2)"_s, u"fmwebdirect"_s},
        {0, u"Zoë Ångström"_s, u"iPad de Zoë"_s, u"fmapp"_s},
        {0, u"Björn Ødegård"_s, u"Björn’s Mac mini (Lagerhalle Süd, Regal 14)"_s, u"fmapp"_s},
        {0, u"api-sync"_s, u"10.0.8.21"_s, u"fmrest"_s},
        {0, u"Marie-Thérèse Lefèvre"_s, u"MacBook-Air-de-Marie-Thérèse.local"_s, u"fmapp"_s},
        {0, u"Łukasz Wiśniewski"_s, u"LW-THINKPAD"_s, u"fmxdbc"_s},
        {0, u"Ingrid Ólafsdóttir"_s, u"iPhone"_s, u"fmapp"_s},
        {0, u"reporting"_s, u"BI-GATEWAY-PRODUCTION-CLUSTER-NODE-07.example.internal"_s, u"fmodata"_s},
    };
    return clients;
}

QStringList sampleHostedFiles()
{
#ifdef Q_OS_MACOS
    // The macOS form puts the volume name before the path, while the Linux form puts the absolute
    // path straight after the prefix.
    const QString databases = u"filemac:/Macintosh HD/Library/FileMaker Server/Data/Databases/"_s;
#else
    const QString databases = u"filelinux:/opt/FileMaker/FileMaker Server/Data/Databases/"_s;
#endif
    return {databases + u"Sample.fmp12"_s, databases + u"Invoices.fmp12"_s,
            databases + u"Sales Report 2024.fmp12"_s, databases + u"Secure/Human Resources.fmp12"_s,
            databases + u"Contacts Archive.fmp12"_s};
}
