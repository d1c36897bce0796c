/*
 * Lists the appearance choices and gives each a fixed text and a translated one. Reading a text
 * back goes through the same rawValue() that wrote it, so the two directions cannot disagree.
 */
#include "AppAppearance.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QList<AppAppearance> allAppAppearances()
{
    return {AppAppearance::light, AppAppearance::dark, AppAppearance::system};
}

QString rawValue(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::light:
        return u"light"_s;
    case AppAppearance::dark:
        return u"dark"_s;
    case AppAppearance::system:
        return u"system"_s;
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return u"system"_s;
}

QString displayName(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::light:
        return QCoreApplication::translate("AppAppearance", "Light");
    case AppAppearance::dark:
        return QCoreApplication::translate("AppAppearance", "Dark");
    case AppAppearance::system:
        return QCoreApplication::translate("AppAppearance", "System");
    }
    return QCoreApplication::translate("AppAppearance", "System");
}

std::optional<AppAppearance> appAppearanceFromRawValue(const QString& raw)
{
    // A new choice must also join allAppAppearances(), or its raw value would never be recognised
    // here.
    for (const AppAppearance appearance : allAppAppearances()) {
        if (rawValue(appearance) == raw)
            return appearance;
    }
    return std::nullopt;
}
