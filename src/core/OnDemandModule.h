#pragma once

#include "BuildInfo.h"

#include <QByteArray>
#include <QString>

// The part of the program that needs Qt Network (with Kerberos and libproxy) and the credential
// library lives in a module of its own, loaded when one of them is first used, so that none of
// these libraries is linked or relocated before the window's first frame. Each user reaches it
// through one entry point: KeychainHelper, probeCertificate() and the update checker's transport.
namespace OnDemandModule {

// Raised whenever an entry point's signature or an interface behind it changes: a module built
// from other sources is refused instead of being called wrongly.
inline constexpr int interfaceRevision = 1;

// What the module's `vantorel_ondemand_build` returns, and what the program expects it to.
inline constexpr char buildEntry[] = "vantorel_ondemand_build";
inline QByteArray buildStamp()
{
    return QByteArray(BuildInfo::version) + '+' + QByteArray::number(interfaceRevision);
}

// The entry point `name` of the module, which is loaded on the first call from any thread and
// stays loaded; null when the module is missing or unusable, and then failure() says why.
void* entry(const char* name);

template <typename Function> Function function(const char* name)
{
    return reinterpret_cast<Function>(entry(name));
}

// Why the module could not be loaded, for the user; empty while it is loaded or not yet needed.
QString failure();

} // namespace OnDemandModule
