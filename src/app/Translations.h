#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The program's own translations (built in under :/i18n) and Qt's for its standard dialogs and
// buttons, chosen once at launch from the language setting and the desktop's locale.
namespace Translations {

// Installs the translators for `locale` on the application and makes `locale` the default for
// dates, times and numbers. English is installed too where nothing else matches, so that its plural
// forms ("1 connected client") read right. Returns the language whose texts were installed ("en"
// when the locale's language is not shipped).
QString install(QCoreApplication& app, const QLocale& locale);

// The locale the language setting and the desktop ask for.
QLocale chosenLocale();

// Every language the program ships, as language codes.
QStringList shippedLanguages();

} // namespace Translations
