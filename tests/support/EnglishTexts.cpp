// Built into every test: the tests read the program's English, plural forms included ("1
// connected client"), as the program speaks it in English whatever language the machine running
// the tests uses.

#include <QCoreApplication>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

void installEnglish()
{
    auto* english = new QTranslator(QCoreApplication::instance());
    if (english->load(u"vantorel_en"_s, u":/i18n"_s))
        QCoreApplication::installTranslator(english);
}
Q_COREAPP_STARTUP_FUNCTION(installEnglish)

} // namespace
