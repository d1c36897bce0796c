#pragma once

#include "NamedColors.h"
#include "ServerStatus.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// The words and colours the status section shows for the controller's state.

QString statusLabel(ServerStatus status);
NamedColor statusColor(ServerStatus status);

// The three forms of the statistics row, tested in this order.
enum class StatsRowForm {
    notRunningHint,  // the server is not running
    credentialsHint, // running, but no Admin Console user name is set
    figures,         // the client and database figures and the client-list button
};

StatsRowForm statsRowForm(ServerStatus status, const QString& username);

// The hint shown by the two hint forms; empty for the figures form.
QString statsHint(StatsRowForm form);

// "<count> <noun>" with an s unless the count is 1; without a count, "Unavailable" once the
// listing has failed (`error` set) and "Checking…" before any answer.
QString statFigureText(std::optional<int> count, const QString& noun,
                       const std::optional<QString>& error = {});

// `format` without its time-zone fields ("t"), their brackets and the separator that joined them to
// the rest; quoted literal text is left alone.
QString timeFormatWithoutZone(const QString& format);

// "Checked " and the time of day with seconds in the locale's style; empty before the first check.
QString checkedText(const QDateTime& lastChecked, const QLocale& locale = QLocale());

// How long a command has run: "0:42", "12:05", "1:02:03".
QString elapsedText(qint64 seconds);
