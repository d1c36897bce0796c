#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language the windows speak: "system" follows the desktop's locale, a language code ("en",
// "de", "fr", "ja") overrides it. Stored under "appLanguage"; the program reads it once at launch,
// so a change takes effect at the next start.
namespace LanguagePreference {

// "system" first, then the codes of the shipped languages, in the order the settings list them.
QStringList choices();

// The stored choice; "system" when none is stored or the stored text names no shipped language.
QString stored();
void store(const QString& choice);

// The locale the program runs in for `choice`: the desktop's `system` locale for "system" (or an
// unknown text), the language itself otherwise.
QLocale localeFor(const QString& choice, const QLocale& system);

} // namespace LanguagePreference
