#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The Admin Console password in the platform's secure credential store (the Keychain on macOS, the
// Secret Service on Linux), one item per account under one service name. Every call returns at
// once and answers later on the thread of `context`, or never when `context` is gone by then. A
// store that waits for the user to answer its unlock prompt simply answers late.
namespace KeychainHelper {

enum class ReadOutcome {
    found,      // the stored password
    absent,     // nothing usable is stored for the account
    unreadable, // the store is locked, missing or failed: a later read may find the password
};

struct ReadResult {
    ReadOutcome outcome = ReadOutcome::unreadable;
    QString password; // empty unless found
};

void loadPassword(const QString& service, const QString& account, QObject* context,
                  std::function<void(const ReadResult&)> done);

// Replaces the stored password in place; an empty password leaves no item. `done` learns whether
// the store now holds exactly `password` for the account.
void savePassword(const QString& password, const QString& service, const QString& account, QObject* context,
                  std::function<void(bool stored)> done);

// Removes the account's item. `done` learns whether the store now holds none for the account.
void removePassword(const QString& service, const QString& account, QObject* context,
                    std::function<void(bool removed)> done);

// The name shown to users for the store that holds the password on this platform.
QString storeName();

} // namespace KeychainHelper
