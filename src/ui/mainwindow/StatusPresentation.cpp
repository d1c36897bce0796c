#include "StatusPresentation.h"

using namespace Qt::StringLiterals;

namespace {

// A time format without its time-zone fields ("t"), leaving quoted literal text alone.
QString withoutTimeZone(const QString& format)
{
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result.append(c);
    }
    return result.simplified();
}

} // namespace

QString statusLabel(ServerStatus status)
{
    switch (status) {
    case ServerStatus::running:
        return u"Running"_s;
    case ServerStatus::stopped:
        return u"Stopped"_s;
    case ServerStatus::serviceOffline:
        return u"Service Offline"_s;
    case ServerStatus::unknown:
        return u"Unknown"_s;
    }
    return u"Unknown"_s;
}

NamedColor statusColor(ServerStatus status)
{
    switch (status) {
    case ServerStatus::running:
        return NamedColor::green;
    case ServerStatus::stopped:
        return NamedColor::red;
    case ServerStatus::serviceOffline:
        return NamedColor::orange;
    case ServerStatus::unknown:
        return NamedColor::gray;
    }
    return NamedColor::gray;
}

StatsRowForm statsRowForm(ServerStatus status, const QString& username)
{
    if (status != ServerStatus::running)
        return StatsRowForm::notRunningHint;
    if (username.isEmpty())
        return StatsRowForm::credentialsHint;
    return StatsRowForm::figures;
}

QString statsHint(StatsRowForm form)
{
    switch (form) {
    case StatsRowForm::notRunningHint:
        return u"Clients and databases are shown while the server is running"_s;
    case StatsRowForm::credentialsHint:
        return u"Set admin credentials in Settings to see clients and databases"_s;
    case StatsRowForm::figures:
        break;
    }
    return {};
}

QString statFigureText(std::optional<int> count, const QString& noun, const std::optional<QString>& error)
{
    if (!count)
        return error ? u"Unavailable"_s : u"Checking…"_s;
    const QString number = QString::number(qint64(*count));
    return number + u' ' + noun + (*count == 1 ? QString() : u"s"_s);
}

QString checkedText(const QDateTime& lastChecked, const QLocale& locale)
{
    if (!lastChecked.isValid())
        return {};
    // The locale's long time format has the seconds; its time-zone part is dropped.
    const QString format = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    return u"Checked "_s + locale.toString(lastChecked.time(), format);
}

QString elapsedText(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    const auto twoDigits = [](qint64 value) { return QString::number(value).rightJustified(2, u'0'); };
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    if (hours > 0)
        return QString::number(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(seconds % 60);
    return QString::number(minutes) + u':' + twoDigits(seconds % 60);
}
