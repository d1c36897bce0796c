#include "KeychainHelper.h"

#include <QEventLoop>
#include <QTimer>
#include <QStringDecoder>

#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

namespace {

// A store that answers at all answers within milliseconds; a locked one may wait for a prompt
// that never comes. Either way the caller is released after this long.
constexpr int storeTimeoutMs = 2000;

enum class JobOutcome { succeeded, failed, timedOut };

// Runs one job to its end or to the time-out. Only non-user events are processed meanwhile, so no
// click or keystroke can re-enter the windows while the store works.
JobOutcome runJob(QKeychain::Job& job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(storeTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        return JobOutcome::timedOut;
    return job.error() == QKeychain::NoError ? JobOutcome::succeeded : JobOutcome::failed;
}

template <typename JobType>
JobType* makeJob(const QString& service, const QString& account)
{
    auto* job = new JobType(service);
    job->setAutoDelete(false);
    job->setKey(account);
    job->setInsecureFallback(false);
    return job;
}

// A job that outlived its time-out is still running in the store's backend: it deletes itself
// when it ends. Any other job is done with now.
void release(QKeychain::Job* job, JobOutcome outcome)
{
    if (outcome == JobOutcome::timedOut)
        job->setAutoDelete(true);
    else
        delete job;
}

} // namespace

QString KeychainHelper::loadPassword(const QString& service, const QString& account)
{
    auto* job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    const JobOutcome outcome = runJob(*job);
    QString password;
    if (outcome == JobOutcome::succeeded) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        password = decoder(job->binaryData());
        if (decoder.hasError())
            password.clear();
    }
    release(job, outcome);
    return password;
}

void KeychainHelper::savePassword(const QString& password, const QString& service, const QString& account)
{
    auto* removal = makeJob<QKeychain::DeletePasswordJob>(service, account);
    release(removal, runJob(*removal));

    const QByteArray bytes = password.toUtf8();
    if (bytes.isEmpty())
        return;
    auto* addition = makeJob<QKeychain::WritePasswordJob>(service, account);
    addition->setBinaryData(bytes);
    release(addition, runJob(*addition));
}

QString KeychainHelper::storeName()
{
#ifdef Q_OS_MACOS
    return u"macOS Keychain"_s;
#else
    return u"system keyring (Secret Service)"_s;
#endif
}
