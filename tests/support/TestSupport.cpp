/*
 * Gives tests private settings, executable scripts and links, a switchable language, test data and
 * blocking access to the credential store. The store answers through callbacks, so readPassword()
 * and storePassword() run the event loop until the callback has filled a local or a scaled timeout
 * has passed. The probe for a usable keyring is a store and a read through these same helpers.
 * Files that cannot be prepared or read end the program through qFatal.
 */
#include "TestSupport.h"

#include "KeychainHelper.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <unistd.h>

using namespace Qt::StringLiterals;

// m_previousLocale is built before this body runs and so holds the default locale found on entry.
// Nested objects must end in reverse order for the first locale to come back.
TestSupport::Language::Language(const QString& language)
    : m_translator(std::make_unique<QTranslator>())
{
    QLocale::setDefault(QLocale(language));
    // "en" counts as loaded without a translator; another language needs both the load and the
    // installation to succeed.
    m_loaded = language == u"en"_s || (m_translator->load(u"vantorel_"_s + language, u":/i18n"_s) &&
                                       QCoreApplication::installTranslator(m_translator.get()));
}

TestSupport::Language::~Language()
{
    QCoreApplication::removeTranslator(m_translator.get());
    QLocale::setDefault(m_previousLocale);
}

void TestSupport::useTemporarySettings(const QTemporaryDir& dir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
}

QString TestSupport::writeScript(const QString& dir, const QString& name, const QString& body)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    // Removing first creates a new file instead of writing through a link or into a script that is
    // still running.
    file.remove();
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("#!/bin/sh\n");
    file.write(body.toUtf8());
    // Flushes the text and gives up the write handle before the script can be run.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString TestSupport::linkAs(const QString& dir, const QString& name, const QString& target)
{
    const QString path = QDir(dir).filePath(name);
    // symlink() fails when the path exists, so a link from an earlier call has to go first.
    QFile::remove(path);
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) != 0)
        qFatal("cannot link %s", qPrintable(path));
    return path;
}

bool TestSupport::secretServiceAvailable()
{
    // Probed once per process: a keyring that is unlocked or locked later does not change the
    // answer.
    static const bool available = [] {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface())
            return false;
        // A locked keyring is registered too but keeps nothing: only a round trip tells.
        const QString service = u"com.brindlewick.vantorel.tests.probe."_s + QString::number(::getpid());
        const bool works = storePassword(u"probe"_s, service, u"probe"_s) &&
                           storedPassword(service, u"probe"_s) == u"probe"_s;
        storePassword({}, service, u"probe"_s);
        return works;
    }();
    return available;
}

std::optional<KeychainHelper::ReadResult> TestSupport::readPassword(const QString& service,
                                                                    const QString& account)
{
    // The callback writes to a local by reference, so it must not run after the return; the
    // context object ends with this call.
    QObject context;
    std::optional<KeychainHelper::ReadResult> answer;
    KeychainHelper::loadPassword(service, account, &context,
                                 [&](const KeychainHelper::ReadResult& result) { answer = result; });
    (void)QTest::qWaitFor([&] { return answer.has_value(); }, scaledTimeout(10000));
    return answer;
}

QString TestSupport::storedPassword(const QString& service, const QString& account)
{
    // A timeout gives an empty string too; use readPassword() to tell the two apart.
    const std::optional<KeychainHelper::ReadResult> answer = readPassword(service, account);
    return answer ? answer->password : QString();
}

bool TestSupport::storePassword(const QString& password, const QString& service, const QString& account)
{
    QObject context;
    std::optional<bool> answer;
    KeychainHelper::savePassword(password, service, account, &context, [&](bool stored) { answer = stored; });
    (void)QTest::qWaitFor([&] { return answer.has_value(); }, scaledTimeout(10000));
    return answer.value_or(false);
}

bool TestSupport::keyringRequired()
{
    return qEnvironmentVariable("CI") == u"true"_s;
}

QByteArray TestSupport::testData(const QString& name)
{
    QFile file(QDir(qEnvironmentVariable("VANTOREL_TEST_DATA")).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return file.readAll();
}

// With a scale of 2.5, 10000 becomes 25000. An unset, unreadable, zero or negative scale leaves ms
// unchanged.
int TestSupport::scaledTimeout(int ms)
{
    bool ok = false;
    const double scale = qEnvironmentVariable("VANTOREL_TIMEOUT_SCALE").toDouble(&ok);
    return ok && scale > 0 ? int(ms * scale) : ms;
}
