#include "Translations.h"

#include "LanguagePreference.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace Translations {

QStringList shippedLanguages()
{
    return {u"en"_s, u"de"_s, u"fr"_s, u"ja"_s};
}

QLocale chosenLocale()
{
    return LanguagePreference::localeFor(LanguagePreference::stored(), QLocale::system());
}

QString install(QCoreApplication& app, const QLocale& locale)
{
    QLocale::setDefault(locale);
    // The translators live as long as the application.
    auto* own = new QTranslator(&app);
    QString language;
    if (own->load(locale, u"vantorel"_s, u"_"_s, u":/i18n"_s)) {
        language = own->language().section(u'_', 0, 0);
    } else if (own->load(u"vantorel_en"_s, u":/i18n"_s)) {
        language = u"en"_s;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own texts (standard buttons, file dialogs) in the same language; English needs none.
    if (!language.isEmpty() && language != u"en"_s) {
        auto* qt = new QTranslator(&app);
        if (qt->load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    return language.isEmpty() ? u"en"_s : language;
}

} // namespace Translations
