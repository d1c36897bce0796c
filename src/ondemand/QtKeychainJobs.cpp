/*
 * Hands reads, writes and removals of secrets to QtKeychain and reports each answer through a
 * callback. The three operations go the same way: makeJob() builds a job, its finished signal is
 * connected with the caller's context, the job starts, and outcome() reduces its error to one of
 * three results. The exported function gives out the one shared object.
 */
#include "KeychainJobs.h"

#include <qt6keychain/keychain.h>

namespace {

// A job deletes itself once it has answered. One still waiting when its caller is gone is left to
// finish on its own: the store's backend still refers to it until then.
template <typename JobType> JobType* makeJob(const QString& service, const QString& account)
{
    auto* job = new JobType(service);
    job->setAutoDelete(true);
    job->setKey(account);
    // Without a secure store the job fails rather than keeping the secret in plain text.
    job->setInsecureFallback(false);
    return job;
}

KeychainJobs::Outcome outcome(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return KeychainJobs::Outcome::done;
    // Kept apart from the other errors, so a caller can tell a missing entry from a store that
    // failed.
    case QKeychain::EntryNotFound:
        return KeychainJobs::Outcome::entryNotFound;
    default:
        return KeychainJobs::Outcome::failed;
    }
}

class QtKeychainJobs final : public KeychainJobs {
public:
    void read(const QString& service, const QString& account, QObject* context,
              std::function<void(Outcome, const QByteArray&)> done) override
    {
        auto* job = makeJob<QKeychain::ReadPasswordJob>(service, account);
        // With context as the receiver, Qt drops the connection when context is destroyed, and
        // done is then never called.
        QObject::connect(job, &QKeychain::Job::finished, context,
                         [done = std::move(done)](QKeychain::Job* finished) {
                             // The cast holds because the job was created as a ReadPasswordJob
                             // just above.
                             const auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
                             done(outcome(*read), read->binaryData());
                         });
        job->start();
    }

    void write(const QString& service, const QString& account, const QByteArray& secret, QObject* context,
               std::function<void(Outcome)> done) override
    {
        auto* job = makeJob<QKeychain::WritePasswordJob>(service, account);
        job->setBinaryData(secret);
        QObject::connect(job, &QKeychain::Job::finished, context,
                         [done = std::move(done)](QKeychain::Job* finished) { done(outcome(*finished)); });
        job->start();
    }

    void remove(const QString& service, const QString& account, QObject* context,
                std::function<void(Outcome)> done) override
    {
        auto* job = makeJob<QKeychain::DeletePasswordJob>(service, account);
        QObject::connect(job, &QKeychain::Job::finished, context,
                         [done = std::move(done)](QKeychain::Job* finished) { done(outcome(*finished)); });
        job->start();
    }
};

} // namespace

extern "C" Q_DECL_EXPORT KeychainJobs* vantorel_keychain_jobs()
{
    // Created on the first call and shared by later ones; the caller must not delete it.
    static QtKeychainJobs jobs;
    return &jobs;
}
