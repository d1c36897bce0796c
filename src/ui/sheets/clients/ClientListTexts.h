#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The texts of the client list that depend on a row.
namespace ClientListTexts {

// The row's cell under the first "User Name" column (exact title), or "this client" when there is
// no such column or the cell is missing or empty.
QString userName(const QStringList& columns, const QStringList& row);

// The help text of a row's disconnect button: "Disconnect " and the user name.
QString disconnectHelp(const QStringList& columns, const QStringList& row);

// The confirmation's title: "Disconnect <user>?" and, on a second line, "(Client ID <id>)";
// "Disconnect Client?" when no row is pending.
QString disconnectAlertTitle(const QStringList& columns, const std::optional<QStringList>& row);

// "This immediately disconnects the client from the server."
QString disconnectAlertMessage();

} // namespace ClientListTexts
