/*
 * Asks the desktop's Secret Service over D-Bus whether it holds a password item, and reads the
 * password of one that is already unlocked. Nothing here blocks: results come through `done`, run
 * from the event loop of `context`'s thread and dropped if `context` is destroyed first. On macOS,
 * and in sessions whose credential backend is not the Secret Service, the answer is "unknown" or
 * no password without any D-Bus call. Otherwise findItem() needs a single search, while
 * readUnlockedItem() chains four calls, each sent from the reply handler of the one before.
 * Neither asks the service to unlock anything.
 */
#include "SecretServiceSearch.h"

#ifdef Q_OS_MACOS

#include <QTimer>

void SecretServiceSearch::findItem(const QString&, const QString&, QObject* context,
                                   std::function<void(ItemState)> done)
{
    // The answer is `unknown`, not `missing`, because nothing was searched. The zero timer keeps
    // `done` from running before findItem() has returned, so callers see the same order as with a
    // real D-Bus reply.
    QTimer::singleShot(0, context, [done = std::move(done)] { done(ItemState::unknown); });
}

void SecretServiceSearch::readUnlockedItem(const QString&, const QString&, QObject* context,
                                           std::function<void(std::optional<QString>)> done)
{
    QTimer::singleShot(0, context, [done = std::move(done)] { done(std::nullopt); });
}

#else

#include "CredentialBackend.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMap>
#include <QStringDecoder>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString secretsName = u"org.freedesktop.secrets"_s;

// Only builds the message; send() puts it on the bus. Every step of readUnlockedItem() is built
// here, so the rule about not starting the service holds for each of them.
QDBusMessage serviceCall(const QString& path, const QString& interface, const QString& method,
                         const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(secretsName, path, interface, method);
    call.setArguments(arguments);
    // Asking must not start a Secret Service that was not running.
    call.setAutoStartService(false);
    return call;
}

// Sends `call` and hands its reply (or error) to `then` on `context`'s thread.
void send(const QDBusMessage& call, QObject* context, std::function<void(const QDBusMessage&)> then)
{
    // `context` is both parent and receiver: destroying it deletes the watcher and cuts the
    // connection, so `then` cannot run on behalf of an object that is gone.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [then = std::move(then)](QDBusPendingCallWatcher* finished) {
                         // The watcher is still emitting its own signal here, so it must not be
                         // deleted directly. deleteLater() waits for the event loop, which leaves
                         // reply() valid on the next line.
                         finished->deleteLater();
                         then(finished->reply());
                     });
}

// The secret's bytes out of a Secret struct (oayays).
QByteArray secretValue(const QVariant& secret)
{
    // A QDBusArgument is read in sequence, so the session path and the parameters have to be taken
    // out, in this order, to reach the value. Call this only with the argument of a successful
    // GetSecret reply.
    const QDBusArgument argument = secret.value<QDBusArgument>();
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
    argument.beginStructure();
    argument >> session >> parameters >> value >> contentType;
    argument.endStructure();
    return value;
}

// Gives nullopt for bytes that are not valid UTF-8 and for an empty password, so a returned value
// is never empty. An item without a "type" attribute passes an empty `type` and its bytes are
// decoded as they stand.
std::optional<QString> decodedPassword(const QByteArray& stored, const QString& type)
{
    // The credential library writes binary data base64-encoded and says so in the "type" attribute.
    const QByteArray bytes = type == u"base64"_s ? QByteArray::fromBase64(stored) : stored;
    // Stateless makes a sequence cut off at the end an error instead of a remainder kept for the
    // next call: a lone final byte 0xC3 gives nullopt. The decoding happens on the assignment to
    // QString, so hasError() means something only after it.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString password = decoder(bytes);
    if (decoder.hasError() || password.isEmpty())
        return std::nullopt;
    return password;
}

} // namespace

void SecretServiceSearch::findItem(const QString& service, const QString& account, QObject* context,
                                   std::function<void(ItemState)> done)
{
    // The Secret Service may run beside the store the credential library really uses (KWallet on
    // Plasma), where it never holds the item: its answer would say nothing about the password.
    if (credentialBackendOfThisSession() != CredentialBackend::secretService) {
        QTimer::singleShot(0, context, [done = std::move(done)] { done(ItemState::unknown); });
        return;
    }
    // The attributes the credential store's client library gives every item it writes.
    static const QMetaType registered = qDBusRegisterMetaType<QMap<QString, QString>>();
    Q_UNUSED(registered);
    // The search matches items that carry both pairs, so the same account on another server is not
    // found.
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
                         // SearchItems returns two lists, the unlocked matches first and the
                         // locked ones second. The typed reply also counts as an error when the
                         // arguments have other types.
                         const QDBusPendingReply<QList<QDBusObjectPath>, QList<QDBusObjectPath>> reply =
                             *finished;
                         // An error, such as no service running, tells nothing about the item and
                         // must not be reported as `missing`; that needs a real answer with both
                         // lists empty. When both lists hold matches, `unlocked` wins, since one
                         // readable item is enough.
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

void SecretServiceSearch::readUnlockedItem(const QString& service, const QString& account, QObject* context,
                                           std::function<void(std::optional<QString>)> done)
{
    if (credentialBackendOfThisSession() != CredentialBackend::secretService) {
        QTimer::singleShot(0, context, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    // QtDBus can only marshal the map out of a QVariant once its type is registered. The static
    // does this on the first call, and this function does not depend on findItem() having run
    // before.
    static const QMetaType registered = qDBusRegisterMetaType<QMap<QString, QString>>();
    Q_UNUSED(registered);
    const QMap<QString, QString> attributes{{u"user"_s, account}, {u"server"_s, service}};
    const QString root = u"/org/freedesktop/secrets"_s;
    const QString serviceInterface = u"org.freedesktop.Secret.Service"_s;
    // The handlers capture by value because this function has returned long before the first reply
    // arrives; references to its locals would dangle.
    send(serviceCall(root, serviceInterface, u"SearchItems"_s, {QVariant::fromValue(attributes)}), context,
         [=](const QDBusMessage& found) {
             // An error reply can carry its message text as the first argument, so the type is
             // checked before the cast. A failed search then ends like one without matches.
             const QList<QDBusObjectPath> unlocked =
                 found.type() == QDBusMessage::ReplyMessage
                     ? qdbus_cast<QList<QDBusObjectPath>>(found.arguments().value(0))
                     : QList<QDBusObjectPath>();
             if (unlocked.isEmpty()) {
                 done(std::nullopt);
                 return;
             }
             // With several unlocked matches the first one listed is used.
             const QString item = unlocked.first().path();
             // The session bus is the user's own: the secret travels as the library's does
             // when it has no encryption to offer.
             send(serviceCall(root, serviceInterface, u"OpenSession"_s,
                              {u"plain"_s, QVariant::fromValue(QDBusVariant(QString()))}),
                  context, [=](const QDBusMessage& opened) {
                      if (opened.type() != QDBusMessage::ReplyMessage) {
                          done(std::nullopt);
                          return;
                      }
                      // OpenSession returns the negotiation output first and the session's path
                      // second. GetSecret needs that path, which is why the session is opened
                      // before the secret is asked for.
                      const QDBusObjectPath session = opened.arguments().value(1).value<QDBusObjectPath>();
                      send(serviceCall(item, u"org.freedesktop.DBus.Properties"_s, u"Get"_s,
                                       {u"org.freedesktop.Secret.Item"_s, u"Attributes"_s}),
                           context, [=](const QDBusMessage& described) {
                               // Get wraps the property in a variant, and the map inside it
                               // arrives still marshalled: variant() takes off the wrapper and
                               // qdbus_cast decodes the map. Only its "type" entry is used, to
                               // choose the decoding further down.
                               const QMap<QString, QString> itemAttributes =
                                   qdbus_cast<QMap<QString, QString>>(
                                       described.arguments().value(0).value<QDBusVariant>().variant());
                               send(serviceCall(item, u"org.freedesktop.Secret.Item"_s, u"GetSecret"_s,
                                                {QVariant::fromValue(session)}),
                                    context, [=](const QDBusMessage& secret) {
                                        // Closed before the reply is examined, so the session ends
                                        // whether or not GetSecret succeeded. Nothing waits for
                                        // the answer to Close.
                                        QDBusConnection::sessionBus().asyncCall(
                                            serviceCall(session.path(), u"org.freedesktop.Secret.Session"_s,
                                                        u"Close"_s, {}));
                                        if (secret.type() != QDBusMessage::ReplyMessage) {
                                            done(std::nullopt);
                                            return;
                                        }
                                        done(decodedPassword(secretValue(secret.arguments().value(0)),
                                                             itemAttributes.value(u"type"_s)));
                                    });
                           });
                  });
         });
}

#endif
