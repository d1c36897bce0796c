/*
 * Puts the host fixed at build time into an HTTPS address, the only scheme UpdateChecker fetches
 * from.
 */
#include "ReleaseInfo.h"

using namespace Qt::StringLiterals;

QUrl ReleaseInfo::versionURL()
{
    return QUrl(u"https://"_s + QStringLiteral(VANTOREL_UPDATE_HOST) + u"/software/vantorel/version.json"_s);
}
