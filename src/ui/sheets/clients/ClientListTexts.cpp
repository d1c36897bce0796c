#include "ClientListTexts.h"

using namespace Qt::StringLiterals;

QString ClientListTexts::userName(const QStringList& columns, const QStringList& row)
{
    const qsizetype column = columns.indexOf(u"User Name"_s);
    if (column < 0 || column >= row.size() || row.at(column).isEmpty())
        return u"this client"_s;
    return row.at(column);
}

QString ClientListTexts::disconnectHelp(const QStringList& columns, const QStringList& row)
{
    return u"Disconnect "_s + userName(columns, row);
}

QString ClientListTexts::disconnectAlertTitle(const QStringList& columns,
                                              const std::optional<QStringList>& row)
{
    if (!row)
        return u"Disconnect Client?"_s;
    return u"Disconnect "_s + userName(columns, *row) + u"?\n(Client ID "_s + row->value(0) + u')';
}

QString ClientListTexts::disconnectAlertMessage()
{
    return u"This immediately disconnects the client from the server."_s;
}
