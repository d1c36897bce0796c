#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Asks the Secret Service whether it holds the item of one account, without reading its secret and
// so without raising an unlock prompt. The credential store's client library reports a locked item
// as missing; this tells the two apart.
namespace SecretServiceSearch {

enum class ItemState {
    missing,  // no such item, locked or not
    unlocked, // the item is there and readable
    locked,   // the item is there but its collection is locked
    unknown,  // no Secret Service answered (or this platform has none)
};

// Answers on the thread of `context`, never when `context` is gone first.
void findItem(const QString& service, const QString& account, QObject* context,
              std::function<void(ItemState)> done);

} // namespace SecretServiceSearch
