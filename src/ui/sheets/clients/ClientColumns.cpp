/*
 * Decides which columns of a listing are visible by combining the user's stored choice with a
 * built-in list of titles. Titles are compared through comparable(), while the choice keeps them
 * as they were given. withColumn() returns a new choice and stores nothing, so a caller passes the
 * result to save() itself.
 */
#include "ClientColumns.h"

#include "SettingsKeys.h"

#include <QSettings>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString comparable(const QString& title)
{
    return title.simplified().toCaseFolded();
}

bool containsTitle(const QStringList& titles, const QString& title)
{
    const QString wanted = comparable(title);
    return std::any_of(titles.cbegin(), titles.cend(),
                       [&](const QString& each) { return comparable(each) == wanted; });
}

QStringList withoutTitle(QStringList titles, const QString& title)
{
    const QString unwanted = comparable(title);
    titles.removeIf([&](const QString& each) { return comparable(each) == unwanted; });
    return titles;
}

} // namespace

namespace ClientColumns {

bool isReadFirst(const QString& title)
{
    // Case-folded, single-spaced; "User Account" is where some versions print the account name,
    // "Files" where they print the open files.
    static const QStringList titles{
        u"client id"_s,     u"id"_s,           u"user name"_s,  u"username"_s, u"computer name"_s,
        u"computer"_s,      u"host name"_s,    u"ip address"_s, u"ip"_s,       u"duration"_s,
        u"connected for"_s, u"file name"_s,    u"file names"_s, u"files"_s,    u"file"_s,
        u"account name"_s,  u"user account"_s, u"account"_s,
    };
    // The lookup is exact, so each entry above has to be written the way comparable() returns it:
    // " Client  ID" becomes "client id" and matches.
    return titles.contains(comparable(title));
}

QList<bool> visibleColumns(const QStringList& titles, const Choice& choice)
{
    QList<bool> visible;
    visible.reserve(titles.size());
    for (const QString& title : titles) {
        if (containsTitle(choice.shown, title))
            visible.append(true);
        else if (containsTitle(choice.hidden, title))
            visible.append(false);
        else
            visible.append(isReadFirst(title));
    }
    // A choice that hides everything is overridden. With "Client ID", "Duration" and "Platform"
    // all hidden, the flags start as false, false, false and the defaults turn them into true,
    // true, false. With "Platform" alone, the defaults give false as well, so the first column is
    // forced on.
    if (titles.isEmpty() || visible.contains(true))
        return visible;
    for (qsizetype column = 0; column < titles.size(); ++column)
        visible[column] = isReadFirst(titles.at(column));
    if (!visible.contains(true))
        visible.first() = true;
    return visible;
}

Choice withColumn(const Choice& choice, const QString& title, bool shown)
{
    // The title leaves both lists before it joins one, so it never stands in both or twice, even
    // when it was stored with other letter case or spacing.
    Choice result{withoutTitle(choice.shown, title), withoutTitle(choice.hidden, title)};
    (shown ? result.shown : result.hidden).append(title);
    return result;
}

Choice load(const QSettings& settings)
{
    // A setting that was never written reads as an empty list, which means the defaults apply.
    return {settings.value(QLatin1StringView(SettingsKeys::clientListColumns)).toStringList(),
            settings.value(QLatin1StringView(SettingsKeys::clientListHiddenColumns)).toStringList()};
}

void save(QSettings& settings, const Choice& choice)
{
    settings.setValue(QLatin1StringView(SettingsKeys::clientListColumns), choice.shown);
    settings.setValue(QLatin1StringView(SettingsKeys::clientListHiddenColumns), choice.hidden);
}

} // namespace ClientColumns
