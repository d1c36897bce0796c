#pragma once

#include <QString>

// Which store the credential library talks to on this desktop. Only the Secret Service can be
// asked quietly (without a prompt) whether an item is there and locked; asking it while the
// library uses another store (KWallet on Plasma) answers about the wrong store.
enum class CredentialBackend {
    secretService, // the freedesktop Secret Service (GNOME Keyring, KeePassXC, ...), or macOS
    kwallet,       // KDE's wallet daemon, which has no quiet way to ask about one item
};

// What the choice depends on: the session's desktop variables and whether the wallet daemon
// runs. The same rules as the credential library's own detection, so both pick the same store.
struct DesktopFacts {
    QString xdgCurrentDesktop;        // XDG_CURRENT_DESKTOP
    QString desktopSession;           // DESKTOP_SESSION
    QString kdeSessionVersion;        // KDE_SESSION_VERSION
    bool kdeFullSession = false;      // KDE_FULL_SESSION is set
    bool gnomeDesktopSession = false; // GNOME_DESKTOP_SESSION_ID is set
    bool kwalletRunning = false;      // org.kde.kwalletd5 is on the session bus
};

CredentialBackend credentialBackend(const DesktopFacts& facts);

// The backend of this session, decided once per process as the credential library does.
CredentialBackend credentialBackendOfThisSession();
