#include "PrivateKeyring.h"

#include "TestSupport.h"

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr char insideVariable[] = "VANTOREL_PRIVATE_KEYRING";
// Used by both start() and unlock(); the two must agree, or a locked collection could not be
// opened again.
const QByteArray keyringPassword = "private-keyring-password";
const QString loginCollection = u"/org/freedesktop/secrets/collection/login"_s;

// A secret as the Secret Service carries it: (oayays).
struct Secret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

// Order and types must match the signature (oayays) and the reading operator below, since D-Bus
// checks a call's arguments by signature.
QDBusArgument& operator<<(QDBusArgument& argument, const Secret& secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Secret& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

// Blocks until the reply or the timeout. A failure comes back as a message of another type than
// ReplyMessage, so callers that depend on the answer check the type.
QDBusMessage callService(const QString& path, const QString& interface, const QString& method,
                         const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.secrets"_s, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, TestSupport::scaledTimeout(10000));
}

// The property arrives as a variant inside the reply, hence the two steps to reach the bool. A
// call without a proper reply counts as false.
bool collectionLocked()
{
    const QDBusMessage reply = callService(loginCollection, u"org.freedesktop.DBus.Properties"_s, u"Get"_s,
                                           {u"org.freedesktop.Secret.Collection"_s, u"Locked"_s});
    return reply.type() == QDBusMessage::ReplyMessage &&
           reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
}

// The keyring's prompter interface, answered as far as opening a prompt and never further.
class HeldPrompter : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.keyring.internal.Prompter")
public:
    // Counts every prompt begun and is not lowered when prompts close, so tests can compare it
    // before and after a step.
    int shown = 0;
    QList<std::pair<QString, QString>> open; // (caller, callback object)

    void closeAll()
    {
        // The list is emptied before the calls go out, so a second closeAll() does not notify the
        // same callbacks again.
        for (const auto& [caller, callback] : std::exchange(open, {}))
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                caller, callback, u"org.gnome.keyring.internal.Prompter.Callback"_s, u"PromptDone"_s));
    }

public Q_SLOTS:
    // Opened, and never made ready: the keyring waits as it does on a dialog left open.
    void BeginPrompting(const QDBusObjectPath& callback)
    {
        ++shown;
        // message() is valid only while a D-Bus call is being handled, so the caller's bus name is
        // kept now for closeAll().
        open.append({message().service(), callback.path()});
    }
    // Empty but still exported, so the keyring gets a reply instead of an unknown-method error.
    void PerformPrompt(const QDBusObjectPath&, const QString&, const QVariantMap&, const QString&) {}
    void StopPrompting(const QDBusObjectPath&) {}
};

// Null until holdUnlockPrompts() creates it; the functions that use it treat null as no prompts.
HeldPrompter* heldPrompter = nullptr;

} // namespace

// Lets QVariant carry a Secret as a call argument. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Secret)

std::optional<int> PrivateKeyring::runInPrivateSession(int argc, char* argv[])
{
    // The second run ends up here: an empty result tells the caller to go on with the tests, while
    // a number is the exit code of the finished inner run.
    if (qEnvironmentVariableIsSet(insideVariable))
        return std::nullopt;
    // An array and not a pointer to a literal, because mkdtemp() writes the final name over the X
    // characters.
    char scratchTemplate[] = "/tmp/vantorel-keyring-XXXXXX";
    const char* scratch = ::mkdtemp(scratchTemplate);
    if (!scratch)
        return 1;
    const QString root = QString::fromLocal8Bit(scratch);
    for (const QString& name : {u"runtime"_s, u"data"_s, u"config"_s, u"cache"_s})
        QDir(root).mkpath(name);
    // The XDG rules ask for a runtime folder that only its owner can enter.
    QFile::setPermissions(root + u"/runtime"_s,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(insideVariable), u"1"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, root + u"/runtime"_s);
    env.insert(u"XDG_DATA_HOME"_s, root + u"/data"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, root + u"/config"_s);
    env.insert(u"XDG_CACHE_HOME"_s, root + u"/cache"_s);
    env.insert(u"HOME"_s, root);
    // Keeps the inner run away from the user's desktop and session bus; dbus-run-session sets a
    // new bus address itself.
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"DBUS_SESSION_BUS_ADDRESS"_s})
        env.remove(name);

    // The "--" ends the options of dbus-run-session, so "tst_x -v2" becomes "dbus-run-session --
    // tst_x -v2" and -v2 reaches the test.
    QStringList arguments{u"--"_s, QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QProcess session;
    session.setProcessEnvironment(env);
    session.setProcessChannelMode(QProcess::ForwardedChannels);
    session.setInputChannelMode(QProcess::ForwardedInputChannel);
    // dbus-run-session ends the bus, and the keyring daemon with it, when the test ends.
    session.start(u"dbus-run-session"_s, arguments);
    // No time limit here, as the whole test run happens inside this wait.
    session.waitForFinished(-1);
    const int status = session.exitStatus() == QProcess::NormalExit ? session.exitCode() : 1;
    // Only after the session has ended, since the keyring keeps its files in these folders.
    QDir(root).removeRecursively();
    return status;
}

bool PrivateKeyring::start()
{
    qDBusRegisterMetaType<Secret>();
    QProcess daemon;
    daemon.start(u"gnome-keyring-daemon"_s, {u"--unlock"_s, u"--components=secrets"_s});
    daemon.write(keyringPassword);
    // The daemon reads the password from its standard input up to the end, so the channel must be
    // closed before waiting. The started command then finishes while the daemon stays in the
    // background.
    daemon.closeWriteChannel();
    if (!daemon.waitForFinished(TestSupport::scaledTimeout(10000)))
        return false;
    // A request before the daemon owns its name would have the bus start a second, locked one.
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return QTest::qWaitFor([&] { return bus->isServiceRegistered(u"org.freedesktop.secrets"_s).value(); },
                           TestSupport::scaledTimeout(10000));
}

bool PrivateKeyring::lock()
{
    const QList<QDBusObjectPath> collections{QDBusObjectPath(loginCollection)};
    callService(u"/org/freedesktop/secrets"_s, u"org.freedesktop.Secret.Service"_s, u"Lock"_s,
                {QVariant::fromValue(collections)});
    // The result is read back from the collection and not taken from the reply to Lock.
    return collectionLocked();
}

bool PrivateKeyring::unlock()
{
    // The keyring's own way in with the password, which the unlock prompt uses too.
    const QDBusMessage opened =
        callService(u"/org/freedesktop/secrets"_s, u"org.freedesktop.Secret.Service"_s, u"OpenSession"_s,
                    {u"plain"_s, QVariant::fromValue(QDBusVariant(QString()))});
    if (opened.type() != QDBusMessage::ReplyMessage)
        return false;
    // The second value of the OpenSession reply is the session path. A plain session does not
    // encrypt, so the parameters stay empty and the password goes as it is.
    const Secret master{
        opened.arguments().value(1).value<QDBusObjectPath>(), {}, keyringPassword, u"text/plain"_s};
    callService(u"/org/freedesktop/secrets"_s, u"org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"_s,
                u"UnlockWithMasterPassword"_s,
                {QVariant::fromValue(QDBusObjectPath(loginCollection)), QVariant::fromValue(master)});
    return !collectionLocked();
}

bool PrivateKeyring::holdUnlockPrompts()
{
    if (heldPrompter)
        return true;
    heldPrompter = new HeldPrompter;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is registered before the name, so a caller that sees the name always finds the
    // prompter behind it.
    return bus.registerObject(u"/org/gnome/keyring/Prompter"_s, heldPrompter,
                              QDBusConnection::ExportAllSlots) &&
           bus.registerService(u"org.gnome.keyring.SystemPrompter"_s);
}

void PrivateKeyring::closeUnlockPrompts()
{
    if (heldPrompter)
        heldPrompter->closeAll();
}

int PrivateKeyring::unlockPromptsShown()
{
    return heldPrompter ? heldPrompter->shown : 0;
}

#include "PrivateKeyring.moc"
