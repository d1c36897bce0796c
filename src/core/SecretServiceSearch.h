#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// Asks the Secret Service whether it holds the item of one account, without reading its secret and
// so without raising an unlock prompt. The credential store's client library reports a locked item
// as missing; this tells the two apart.
namespace SecretServiceSearch {

enum class ItemState {
    missing,  // no such item, locked or not
    unlocked, // the item is there and readable
    locked,   // the item is there but its collection is locked
    unknown,  // no Secret Service answered, or the credential store is not the Secret Service
};

// Answers on the thread of `context`, never when `context` is gone first.
void findItem(const QString& service, const QString& account, QObject* context,
              std::function<void(ItemState)> done);

// Reads the account's password straight from the Secret Service when its item is unlocked, never
// raising a prompt: none when the item is locked, missing or unreadable. The credential library
// runs one job at a time, so while its read waits on an unlock prompt this is the only way to
// notice that the store was unlocked by other means. Answers like findItem().
void readUnlockedItem(const QString& service, const QString& account, QObject* context,
                      std::function<void(std::optional<QString>)> done);

} // namespace SecretServiceSearch
