#include "KeychainHelper.h"

#include "KeychainJobs.h"
#include "OnDemandModule.h"
#include "SecretServiceSearch.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// Null when the on-demand module cannot be loaded: every job then fails at once, as a store that
// cannot be reached does.
KeychainJobs* jobs()
{
    const auto entry = OnDemandModule::function<KeychainJobs::Entry>(KeychainJobs::entry);
    return entry ? entry() : nullptr;
}

// Answers later, as a job would.
template <typename Done> void failLater(QObject* context, Done done)
{
    QMetaObject::invokeMethod(
        context, [done = std::move(done)] { done(KeychainJobs::Outcome::failed); }, Qt::QueuedConnection);
}

KeychainHelper::ReadResult decoded(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString password = decoder(bytes);
    if (decoder.hasError() || password.isEmpty())
        return {KeychainHelper::ReadOutcome::absent, {}};
    return {KeychainHelper::ReadOutcome::found, password};
}

} // namespace

void KeychainHelper::loadPassword(const QString& service, const QString& account, QObject* context,
                                  std::function<void(const ReadResult&)> done)
{
    auto answered = [service, account, context, done = std::move(done)](KeychainJobs::Outcome outcome,
                                                                        const QByteArray& secret) {
        if (outcome == KeychainJobs::Outcome::done) {
            done(decoded(secret));
        } else if (outcome != KeychainJobs::Outcome::entryNotFound) {
            done({ReadOutcome::unreadable, {}});
        } else {
            // A locked store may report its locked item as missing: only an item
            // that is really not there makes the answer final.
            using SecretServiceSearch::ItemState;
            SecretServiceSearch::findItem(service, account, context, [done](ItemState state) {
                done({state == ItemState::locked ? ReadOutcome::unreadable : ReadOutcome::absent, {}});
            });
        }
    };
    if (KeychainJobs* store = jobs())
        store->read(service, account, context, std::move(answered));
    else
        failLater(context, [answered](KeychainJobs::Outcome outcome) { answered(outcome, {}); });
}

void KeychainHelper::savePassword(const QString& password, const QString& service, const QString& account,
                                  QObject* context, std::function<void(bool)> done)
{
    if (password.isEmpty()) {
        removePassword(service, account, context, std::move(done));
        return;
    }
    // The store's write replaces an item in place: there is never a moment with no item, which a
    // failed addition, a crash or the time limit at quit could make permanent.
    auto written = [done = std::move(done)](KeychainJobs::Outcome outcome) {
        done(outcome == KeychainJobs::Outcome::done);
    };
    if (KeychainJobs* store = jobs())
        store->write(service, account, password.toUtf8(), context, std::move(written));
    else
        failLater(context, std::move(written));
}

void KeychainHelper::removePassword(const QString& service, const QString& account, QObject* context,
                                    std::function<void(bool)> done)
{
    KeychainJobs* store = jobs();
    if (!store) {
        failLater(context, [done = std::move(done)](KeychainJobs::Outcome) { done(false); });
        return;
    }
    store->remove(service, account, context,
                  [service, account, context, done = std::move(done)](KeychainJobs::Outcome outcome) {
                      // A locked item may survive a removal that reports no error.
                      const bool removed = outcome != KeychainJobs::Outcome::failed;
                      using SecretServiceSearch::ItemState;
                      SecretServiceSearch::findItem(
                          service, account, context, [removed, done](ItemState state) {
                              done(state == ItemState::unknown ? removed : state == ItemState::missing);
                          });
                  });
}

QString KeychainHelper::storeName()
{
#ifdef Q_OS_MACOS
    return u"macOS Keychain"_s;
#else
    return u"system keyring (Secret Service)"_s;
#endif
}
