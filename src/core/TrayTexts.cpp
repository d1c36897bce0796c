#include "TrayTexts.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto separator = u" · ";

QString counted(int count, const QString& noun)
{
    return QString::number(qint64(count)) + u' ' + noun + (count == 1 ? QString() : u"s"_s);
}

} // namespace

QString trayToolTip(const QString& statusLabel, const QString& serverName, std::optional<int> clientCount,
                    std::optional<int> databaseCount, const QString& healthText)
{
    QString text = statusLabel;
    if (!serverName.isEmpty())
        text += u" on "_s + serverName;
    if (!healthText.isEmpty())
        text += separator + healthText;
    if (clientCount)
        text += separator + counted(*clientCount, u"connected client"_s);
    if (databaseCount)
        text += separator + counted(*databaseCount, u"hosted database"_s);
    return text;
}

QString trayStatusLine(const QString& statusLabel, const QString& checkedText)
{
    if (checkedText.isEmpty())
        return statusLabel;
    return statusLabel + separator + checkedText;
}
