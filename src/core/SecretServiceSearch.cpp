#include "SecretServiceSearch.h"

#ifdef Q_OS_MACOS

#include <QTimer>

void SecretServiceSearch::findItem(const QString&, const QString&, QObject* context,
                                   std::function<void(ItemState)> done)
{
    QTimer::singleShot(0, context, [done = std::move(done)] { done(ItemState::unknown); });
}

#else

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMap>

using namespace Qt::StringLiterals;

void SecretServiceSearch::findItem(const QString& service, const QString& account, QObject* context,
                                   std::function<void(ItemState)> done)
{
    // The attributes the credential store's client library gives every item it writes.
    static const QMetaType registered = qDBusRegisterMetaType<QMap<QString, QString>>();
    Q_UNUSED(registered);
    const QMap<QString, QString> attributes{{u"user"_s, account}, {u"server"_s, service}};
    QDBusMessage call =
        QDBusMessage::createMethodCall(u"org.freedesktop.secrets"_s, u"/org/freedesktop/secrets"_s,
                                       u"org.freedesktop.Secret.Service"_s, u"SearchItems"_s);
    call << QVariant::fromValue(attributes);
    // Asking must not start a Secret Service that was not running.
    call.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         const QDBusPendingReply<QList<QDBusObjectPath>, QList<QDBusObjectPath>> reply =
                             *finished;
                         if (reply.isError())
                             done(ItemState::unknown);
                         else if (!reply.argumentAt<0>().isEmpty())
                             done(ItemState::unlocked);
                         else if (!reply.argumentAt<1>().isEmpty())
                             done(ItemState::locked);
                         else
                             done(ItemState::missing);
                     });
}

#endif
