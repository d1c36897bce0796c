/*
 * Builds the client list's wording from a listing's titles and one row, falling back to neutral
 * words where the row gives no name.
 */
#include "ClientListTexts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString ClientListTexts::userName(const QStringList& columns, const QStringList& row)
{
    const qsizetype column = columns.indexOf(u"User Name"_s);
    // A row may have fewer cells than there are titles, so the index is checked against the row
    // too.
    if (column < 0 || column >= row.size() || row.at(column).isEmpty())
        return QCoreApplication::translate("ClientListTexts", "this client");
    return row.at(column);
}

QString ClientListTexts::disconnectHelp(const QStringList& columns, const QStringList& row)
{
    return QCoreApplication::translate("ClientListTexts", "Disconnect %1").arg(userName(columns, row));
}

QString ClientListTexts::disconnectAlertTitle(const QStringList& columns,
                                              const std::optional<QStringList>& row)
{
    if (!row)
        return QCoreApplication::translate("ClientListTexts", "Disconnect Client?");
    // Both values go into one arg() call, so a user name that itself contains "%2" is not filled
    // in with the ID. An empty row gives an empty ID.
    return QCoreApplication::translate("ClientListTexts", "Disconnect %1?\n(Client ID %2)")
        .arg(userName(columns, *row), row->value(0));
}

QString ClientListTexts::disconnectAlertMessage()
{
    return QCoreApplication::translate("ClientListTexts",
                                       "This immediately disconnects the client from the server.");
}
