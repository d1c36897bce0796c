#include "KeychainHelper.h"

#include "SecretServiceSearch.h"

#include <QPointer>
#include <QStringDecoder>
#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

namespace {

// A job deletes itself once it has answered. One still waiting when its caller is gone is left to
// finish on its own: the store's backend still refers to it until then.
template <typename JobType> JobType* makeJob(const QString& service, const QString& account)
{
    auto* job = new JobType(service);
    job->setAutoDelete(true);
    job->setKey(account);
    job->setInsecureFallback(false);
    return job;
}

KeychainHelper::ReadResult decoded(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString password = decoder(bytes);
    if (decoder.hasError() || password.isEmpty())
        return {KeychainHelper::ReadOutcome::absent, {}};
    return {KeychainHelper::ReadOutcome::found, password};
}

void write(const QString& password, const QString& service, const QString& account, QObject* context,
           std::function<void(bool)> done)
{
    auto* addition = makeJob<QKeychain::WritePasswordJob>(service, account);
    addition->setBinaryData(password.toUtf8());
    QObject::connect(
        addition, &QKeychain::Job::finished, context,
        [done = std::move(done)](QKeychain::Job* job) { done(job->error() == QKeychain::NoError); });
    addition->start();
}

} // namespace

void KeychainHelper::loadPassword(const QString& service, const QString& account, QObject* context,
                                  std::function<void(const ReadResult&)> done)
{
    auto* job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    QObject::connect(
        job, &QKeychain::Job::finished, context,
        [service, account, context, done = std::move(done)](QKeychain::Job* finished) {
            const auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
            if (read->error() == QKeychain::NoError) {
                done(decoded(read->binaryData()));
            } else if (read->error() != QKeychain::EntryNotFound) {
                done({ReadOutcome::unreadable, {}});
            } else {
                // A locked store may report its locked item as missing: only an item
                // that is really not there makes the answer final.
                using SecretServiceSearch::ItemState;
                SecretServiceSearch::findItem(service, account, context, [done](ItemState state) {
                    done({state == ItemState::locked ? ReadOutcome::unreadable : ReadOutcome::absent, {}});
                });
            }
        });
    job->start();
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
    write(password, service, account, context, std::move(done));
}

void KeychainHelper::removePassword(const QString& service, const QString& account, QObject* context,
                                    std::function<void(bool)> done)
{
    auto* removal = makeJob<QKeychain::DeletePasswordJob>(service, account);
    QObject::connect(removal, &QKeychain::Job::finished, context,
                     [service, account, context, done = std::move(done)](QKeychain::Job* job) {
                         // A locked item may survive a removal that reports no error.
                         const bool removed =
                             job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
                         using SecretServiceSearch::ItemState;
                         SecretServiceSearch::findItem(
                             service, account, context, [removed, done](ItemState state) {
                                 done(state == ItemState::unknown ? removed : state == ItemState::missing);
                             });
                     });
    removal->start();
}

QString KeychainHelper::storeName()
{
#ifdef Q_OS_MACOS
    return u"macOS Keychain"_s;
#else
    return u"system keyring (Secret Service)"_s;
#endif
}
