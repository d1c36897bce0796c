#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

// The credential library's three jobs, as the on-demand module runs them. Each answers once on
// the thread of `context`, or never when `context` is gone by then.
class KeychainJobs {
public:
    enum class Outcome { done, entryNotFound, failed };

    virtual void read(const QString& service, const QString& account, QObject* context,
                      std::function<void(Outcome, const QByteArray& secret)> done) = 0;
    virtual void write(const QString& service, const QString& account, const QByteArray& secret,
                       QObject* context, std::function<void(Outcome)> done) = 0;
    virtual void remove(const QString& service, const QString& account, QObject* context,
                        std::function<void(Outcome)> done) = 0;

    // The module's entry point: returns its one instance, which lives as long as the process.
    static constexpr char entry[] = "vantorel_keychain_jobs";
    using Entry = KeychainJobs* (*)();

protected:
    ~KeychainJobs() = default;
};
