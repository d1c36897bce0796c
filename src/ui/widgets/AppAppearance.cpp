#include "AppAppearance.h"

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
    return u"system"_s;
}

QString displayName(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::light:
        return u"Light"_s;
    case AppAppearance::dark:
        return u"Dark"_s;
    case AppAppearance::system:
        return u"System"_s;
    }
    return u"System"_s;
}

std::optional<AppAppearance> appAppearanceFromRawValue(const QString& raw)
{
    for (const AppAppearance appearance : allAppAppearances()) {
        if (rawValue(appearance) == raw)
            return appearance;
    }
    return std::nullopt;
}
