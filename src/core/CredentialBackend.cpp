/*
 * Picks the credential store in two steps: the session's variables are first reduced to a desktop
 * kind, then that kind, with the wallet daemon's state for Plasma 5, selects the backend. The
 * choice itself depends only on the facts passed in; the session function gathers them and keeps
 * the answer.
 */
#include "CredentialBackend.h"

#ifndef Q_OS_MACOS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#endif

using namespace Qt::StringLiterals;

namespace {

enum class Desktop { kde4, plasma5, other };

// An unset version, or one other than "4" and "5", counts as no KDE at all and so leads to the
// Secret Service.
Desktop kdeVersion(const DesktopFacts& facts)
{
    if (facts.kdeSessionVersion == u"5"_s)
        return Desktop::plasma5;
    if (facts.kdeSessionVersion == u"4"_s)
        return Desktop::kde4;
    return Desktop::other;
}

// The first match wins, so the order matters: XDG_CURRENT_DESKTOP outranks DESKTOP_SESSION, and
// the bare "is set" flags come last. Names are compared whole and case-sensitively; "ubuntu:GNOME"
// matches nothing here and falls through to the session name.
Desktop desktop(const DesktopFacts& facts)
{
    const QString& current = facts.xdgCurrentDesktop;
    if (current == u"GNOME"_s || current == u"Unity"_s)
        return Desktop::other;
    if (current == u"KDE"_s)
        return kdeVersion(facts);
    const QString& session = facts.desktopSession;
    if (session == u"gnome"_s)
        return Desktop::other;
    if (session == u"kde"_s)
        return kdeVersion(facts);
    if (session == u"kde4"_s)
        return Desktop::kde4;
    if (session.contains(u"xfce"_s) || session == u"xubuntu"_s || facts.gnomeDesktopSession)
        return Desktop::other;
    if (facts.kdeFullSession)
        return kdeVersion(facts);
    return Desktop::other;
}

} // namespace

CredentialBackend credentialBackend(const DesktopFacts& facts)
{
    switch (desktop(facts)) {
    case Desktop::kde4:
        return CredentialBackend::kwallet;
    case Desktop::plasma5:
        // Plasma prefers its wallet whenever the wallet daemon runs.
        return facts.kwalletRunning ? CredentialBackend::kwallet : CredentialBackend::secretService;
    case Desktop::other:
        break;
    }
    // Elsewhere the library uses the Secret Service whenever its client library is there, which
    // it always is where this program runs: it is linked with it.
    return CredentialBackend::secretService;
}

CredentialBackend credentialBackendOfThisSession()
{
#ifdef Q_OS_MACOS
    return CredentialBackend::secretService;
#else
    // Runs on the first call only: a wallet daemon that starts later does not change the answer.
    static const CredentialBackend backend = [] {
        DesktopFacts facts;
        facts.xdgCurrentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
        facts.desktopSession = qEnvironmentVariable("DESKTOP_SESSION");
        facts.kdeSessionVersion = qEnvironmentVariable("KDE_SESSION_VERSION");
        facts.kdeFullSession = !qEnvironmentVariableIsEmpty("KDE_FULL_SESSION");
        facts.gnomeDesktopSession = !qEnvironmentVariableIsEmpty("GNOME_DESKTOP_SESSION_ID");
        // Without a session bus the pointer is null and kwalletRunning stays false, which sends
        // Plasma 5 to the Secret Service.
        if (QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface())
            facts.kwalletRunning = bus->isServiceRegistered(u"org.kde.kwalletd5"_s).value();
        return credentialBackend(facts);
    }();
    return backend;
#endif
}
