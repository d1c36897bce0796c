#pragma once

#include "KeychainHelper.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

class QTranslator;

namespace TestSupport {

// Points QSettings at a private folder for the whole test run, so the user's real settings are
// never read or written. Call once, before anything uses QSettings.
void useTemporarySettings(const QTemporaryDir& dir);

// Writes an executable shell script named `name` into `dir` and returns its path.
QString writeScript(const QString& dir, const QString& name, const QString& body);

// Makes `dir`/`name` a symbolic link to `target` (for stand-in processes seen by pgrep under a name).
QString linkAs(const QString& dir, const QString& name, const QString& target);

// Whether the Secret Service answers. When it does not, a keyring test skips, except in CI
// (CI=true), where it fails: CI always starts one.
bool secretServiceAvailable();
bool keyringRequired();

// The credential store's answers, waited for (the program itself never waits for them).
// std::nullopt when the store gave no answer within a generous time.
std::optional<KeychainHelper::ReadResult> readPassword(const QString& service, const QString& account);
QString storedPassword(const QString& service, const QString& account); // "" unless found
bool storePassword(const QString& password, const QString& service, const QString& account);

// Reads the file of test data kept in tests/data.
QByteArray testData(const QString& name);

// Milliseconds to wait for something that normally takes `ms`, scaled by VANTOREL_TIMEOUT_SCALE
// on slow machines and sanitizer builds.
int scaledTimeout(int ms);

// The program's texts, numbers and dates in `language` ("de", "fr", "ja"; "en" is every test's
// own) while the object lives, from the translations built into the application shell, as the
// program loads them at launch. Test executables that use it link the shell.
class Language {
public:
    explicit Language(const QString& language);
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    bool isLoaded() const { return m_loaded; }

private:
    std::unique_ptr<QTranslator> m_translator;
    QLocale m_previousLocale;
    bool m_loaded = false;
};

} // namespace TestSupport
