/*
 * Stores the language choice and turns it into a locale; texts are checked against choices() when
 * read or used, not when stored.
 */
#include "LanguagePreference.h"

#include "SettingsKeys.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace LanguagePreference {

QStringList choices()
{
    return {u"system"_s, u"en"_s, u"de"_s, u"fr"_s, u"ja"_s};
}

QString stored()
{
    const QString value = QSettings().value(QLatin1StringView(SettingsKeys::appLanguage)).toString();
    return choices().contains(value) ? value : u"system"_s;
}

void store(const QString& choice)
{
    QSettings settings;
    settings.setValue(QLatin1StringView(SettingsKeys::appLanguage), choice);
    // Writes the choice out now instead of leaving it to a later automatic save.
    settings.sync();
}

QLocale localeFor(const QString& choice, const QLocale& system)
{
    if (choice == u"system"_s || !choices().contains(choice))
        return system;
    // The override names only the language: dates and numbers follow its main country.
    return QLocale(choice);
}

} // namespace LanguagePreference
