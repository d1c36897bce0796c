/*
 * Joins the parts of the tray's texts with one shared separator, leaving out a part that is empty
 * or has no value.
 */
#include "TrayTexts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

constexpr auto separator = u" · ";

} // namespace

QString trayToolTip(const QString& statusLabel, const QString& serverName, std::optional<int> clientCount,
                    std::optional<int> databaseCount, const QString& healthText)
{
    QString text = statusLabel;
    if (!serverName.isEmpty())
        text = QCoreApplication::translate("TrayTexts", "%1 on %2").arg(statusLabel, serverName);
    if (!healthText.isEmpty())
        text += separator + healthText;
    // Asks whether the count is known, not whether it is above zero: 0 is shown, std::nullopt is
    // not. "Running", "vm" and 5 clients alone give "Running on vm · 5 connected clients".
    if (clientCount)
        text += separator +
                QCoreApplication::translate("TrayTexts", "%n connected clients", nullptr, *clientCount);
    if (databaseCount)
        text += separator +
                QCoreApplication::translate("TrayTexts", "%n hosted databases", nullptr, *databaseCount);
    return text;
}

QString trayStatusLine(const QString& statusLabel, const QString& checkedText)
{
    if (checkedText.isEmpty())
        return statusLabel;
    return statusLabel + separator + checkedText;
}
