#pragma once

#include <QString>

// The Admin Console password in the platform's secure credential store (the Keychain on macOS, the
// Secret Service on Linux), one item per account under one service name. Failures are silent.
// Each call waits for the store, at most a couple of seconds, without letting user input reach the
// windows in the meantime, so a locked or missing store can never hang the program.
namespace KeychainHelper {

// The stored password, or "" when there is none or it cannot be read.
QString loadPassword(const QString& service, const QString& account);

// Replaces the stored password by delete-then-add; an empty password leaves no item.
void savePassword(const QString& password, const QString& service, const QString& account);

// The name shown to users for the store that holds the password on this platform.
QString storeName();

} // namespace KeychainHelper
