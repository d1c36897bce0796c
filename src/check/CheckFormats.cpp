/*
 * Turns one finished CheckReport into the text of a plugin line, a Prometheus page or a JSON
 * object. The plugin line and the JSON both take their verdict from pluginState, so they agree on
 * the same report and thresholds; the Prometheus page takes no thresholds and works out its own up
 * value. Small helpers build the wording, and the functions share no state, so they can be called
 * in any order. A figure that was not read is left out or written as null, never as 0.
 */
#include "CheckFormats.h"

#include "BuildInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Rounds to whole milliseconds: 1.23456 becomes 1234.56, then 1235, then 1.235.
double roundedSeconds(double seconds)
{
    return std::round(seconds * 1000.0) / 1000.0;
}

// Keeps three decimals even when they are zeros, so 2 gives "2.000"; QString::number writes a
// point as decimal sign whatever the locale.
QString secondsText(double seconds)
{
    return QString::number(roundedSeconds(seconds), 'f', 3);
}

QString statusText(std::optional<ServerStatus> status)
{
    // No answer and an unknown state read the same here; the errors in the report tell them apart.
    switch (status.value_or(ServerStatus::unknown)) {
    case ServerStatus::running:
        return u"Database Server running"_s;
    case ServerStatus::stopped:
        return u"Database Server stopped"_s;
    case ServerStatus::serviceOffline:
        return u"FileMaker Server service offline"_s;
    case ServerStatus::unknown:
        break;
    }
    return u"Database Server state unknown"_s;
}

// Only exactly 1 takes the singular: 0 gives "0 connected clients".
QString countText(int count, const QString& singular, const QString& plural)
{
    return QString::number(count) + u' ' + (count == 1 ? singular : plural);
}

// With 3 normal and 1 paused this gives "4 hosted databases (3 normal, 1 paused)". Statuses with
// no database are left out, so a total of 0 has no brackets at all.
QString databasesText(const CheckReport::DatabaseCounts& counts)
{
    QString text = countText(counts.total(), u"hosted database"_s, u"hosted databases"_s);
    QStringList parts;
    const std::pair<int, QString> byStatus[] = {{counts.normal, u"normal"_s},
                                                {counts.paused, u"paused"_s},
                                                {counts.closed, u"closed"_s},
                                                {counts.other, u"other"_s}};
    for (const auto& [count, name] : byStatus) {
        if (count > 0)
            parts << QString::number(count) + u' ' + name;
    }
    if (!parts.isEmpty())
        text += u" ("_s + parts.join(u", "_s) + u')';
    return text;
}

// The plugin's text may hold neither a line break nor the "|" that starts the performance data.
QString pluginText(QString text)
{
    // Each character is replaced by exactly one other, so a CR LF pair becomes two spaces.
    text.replace(u'|', u'/');
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

// Builds one performance item as value, warning, critical and minimum, the minimum being 0. Twelve
// clients with ranges 10 and 20 give 'clients'=12;10;20;0. Without ranges the places stay empty
// but keep their semicolons, as in 'databases'=4;;;0, because readers go by position. A unit
// belongs at the end of the value.
QString perfValue(const QString& label, const QString& value, const QString& warning = {},
                  const QString& critical = {})
{
    return u"'"_s + label + u"'="_s + value + u';' + warning + u';' + critical + u";0"_s;
}

} // namespace

// Decides by the first rule that applies, so the order of the tests is the order of precedence.
// With a warning range of 10 and a critical range of 20, 12 clients lie outside 0..10 but inside
// 0..20 and give warning; 25 lie outside both and give critical.
CheckFormats::PluginState CheckFormats::pluginState(const CheckReport& report, const Thresholds& thresholds)
{
    // Comes before the status, since a check that was cut short gives unknown whatever it had
    // found by then.
    if (report.refused || report.timedOut)
        return PluginState::unknown;
    switch (report.status.value_or(ServerStatus::unknown)) {
    case ServerStatus::stopped:
    case ServerStatus::serviceOffline:
        return PluginState::critical;
    case ServerStatus::unknown:
        return PluginState::unknown;
    case ServerStatus::running:
        break;
    }
    if (report.clients) {
        // A count in both alert zones must come out as critical, so this test stays ahead of the
        // warning one.
        if (thresholds.critical && thresholds.critical->alerts(*report.clients))
            return PluginState::critical;
        if (thresholds.warning && thresholds.warning->alerts(*report.clients))
            return PluginState::warning;
    } else if (thresholds.critical || thresholds.warning) {
        return PluginState::unknown;
    }
    // Errors count only once no threshold has alerted: a failed database listing turns ok into
    // unknown but does not hide a warning about the clients. Missing credentials are not an error,
    // so without thresholds a running server is still ok.
    return report.errors.isEmpty() ? PluginState::ok : PluginState::unknown;
}

QString CheckFormats::stateWord(PluginState state)
{
    switch (state) {
    case PluginState::ok:
        return u"OK"_s;
    case PluginState::warning:
        return u"WARNING"_s;
    case PluginState::critical:
        return u"CRITICAL"_s;
    case PluginState::unknown:
        break;
    }
    return u"UNKNOWN"_s;
}

QString CheckFormats::statusName(std::optional<ServerStatus> status)
{
    switch (status.value_or(ServerStatus::unknown)) {
    case ServerStatus::running:
        return u"running"_s;
    case ServerStatus::stopped:
        return u"stopped"_s;
    case ServerStatus::serviceOffline:
        return u"service_offline"_s;
    case ServerStatus::unknown:
        break;
    }
    return u"unknown"_s;
}

QString CheckFormats::nagios(const CheckReport& report, const Thresholds& thresholds)
{
    QStringList parts;
    // A refused check looked at nothing, so its line carries the errors alone, with no status and
    // no time.
    if (!report.refused) {
        QString summary = statusText(report.status);
        if (report.clients)
            summary += u", "_s + countText(*report.clients, u"connected client"_s, u"connected clients"_s);
        if (report.databases)
            summary += u", "_s + databasesText(*report.databases);
        parts << summary;
        if (!report.missingCredentials.isEmpty())
            parts << u"clients and databases not read: "_s + report.missingCredentials;
    }
    parts << report.errors;

    QStringList perfData;
    if (report.clients) {
        perfData << perfValue(u"clients"_s, QString::number(*report.clients),
                              thresholds.warning ? thresholds.warning->text : QString(),
                              thresholds.critical ? thresholds.critical->text : QString());
    }
    if (report.databases) {
        // The total also includes databases with some other status, so it can be larger than the
        // sum of the three items after it.
        const CheckReport::DatabaseCounts& counts = *report.databases;
        perfData << perfValue(u"databases"_s, QString::number(counts.total()))
                 << perfValue(u"databases_normal"_s, QString::number(counts.normal))
                 << perfValue(u"databases_paused"_s, QString::number(counts.paused))
                 << perfValue(u"databases_closed"_s, QString::number(counts.closed));
    }
    if (!report.refused)
        perfData << perfValue(u"time"_s, secondsText(report.durationSeconds) + u's');

    // The text is cleaned before the separator is added below; cleaning the whole line would turn
    // the separator into a slash too.
    QString line =
        u"FMS "_s + stateWord(pluginState(report, thresholds)) + u" - "_s + pluginText(parts.join(u"; "_s));
    if (!perfData.isEmpty())
        line += u" | "_s + perfData.join(u' ');
    return line + u'\n';
}

// Builds the page from top to bottom, each metric's HELP and TYPE lines directly before its
// samples.
QString CheckFormats::prometheus(const CheckReport& report)
{
    QString text;
    auto metric = [&text](const QString& name, const QString& help) {
        text += u"# HELP "_s + name + u' ' + help + u"\n# TYPE "_s + name + u" gauge\n"_s;
    };
    auto sample = [&text](const QString& name, const QString& value) { text += name + u' ' + value + u'\n'; };

    metric(u"vantorel_up"_s, u"Whether the check met no error (1) or could not read all it reads (0)."_s);
    // This tells whether the check worked, not whether the server runs: a server found stopped
    // without any error still gives 1. Listings skipped for want of credentials do not lower it
    // either.
    const bool up = !report.refused && !report.timedOut && report.errors.isEmpty() && report.status &&
                    *report.status != ServerStatus::unknown;
    sample(u"vantorel_up"_s, up ? u"1"_s : u"0"_s);

    metric(u"vantorel_server_state"_s,
           u"The Database Server's state: 1 for the state it is in, 0 for the others."_s);
    // Every state gets a sample on each check, so a change shows as one series falling to 0 and
    // another rising to 1. The names in the loop must match those of statusName, or no sample
    // would be 1.
    const QString current = statusName(report.status);
    for (const QString& state : {u"running"_s, u"stopped"_s, u"service_offline"_s, u"unknown"_s}) {
        sample(u"vantorel_server_state{state=\""_s + state + u"\"}"_s, state == current ? u"1"_s : u"0"_s);
    }

    // Without a count the whole metric is absent, as a 0 would read as a server with no clients.
    if (report.clients) {
        metric(u"vantorel_clients"_s, u"Clients connected to the Database Server."_s);
        sample(u"vantorel_clients"_s, QString::number(*report.clients));
    }
    if (report.databases) {
        metric(u"vantorel_databases"_s, u"Hosted databases by status."_s);
        const CheckReport::DatabaseCounts& counts = *report.databases;
        const std::pair<QString, int> byStatus[] = {{u"normal"_s, counts.normal},
                                                    {u"paused"_s, counts.paused},
                                                    {u"closed"_s, counts.closed},
                                                    {u"other"_s, counts.other}};
        for (const auto& [status, count] : byStatus)
            sample(u"vantorel_databases{status=\""_s + status + u"\"}"_s, QString::number(count));
    }

    metric(u"vantorel_check_duration_seconds"_s, u"How long the check took."_s);
    sample(u"vantorel_check_duration_seconds"_s, secondsText(report.durationSeconds));
    return text;
}

QString CheckFormats::json(const CheckReport& report, const Thresholds& thresholds)
{
    // The state's number is also written as exit_code, so the values of PluginState are part of
    // the output.
    const PluginState state = pluginState(report, thresholds);
    QJsonObject object{
        {u"version"_s, QString::fromLatin1(BuildInfo::version)},
        {u"checked_at"_s, report.checkedAt.toUTC().toString(Qt::ISODate)},
        {u"state"_s, statusName(report.status)},
        {u"result"_s, stateWord(state)},
        {u"exit_code"_s, int(state)},
        {u"clients"_s, report.clients ? QJsonValue(*report.clients) : QJsonValue()},
        {u"duration_seconds"_s, roundedSeconds(report.durationSeconds)},
        {u"errors"_s, QJsonArray::fromStringList(report.errors)},
        {u"note"_s, report.missingCredentials.isEmpty()
                        ? QJsonValue()
                        : QJsonValue(u"clients and databases not read: "_s + report.missingCredentials)},
    };
    // Both keys are present in either case, so a reader can tell null, not read, from 0, nothing
    // hosted.
    if (report.databases) {
        const CheckReport::DatabaseCounts& counts = *report.databases;
        object.insert(u"databases"_s, counts.total());
        object.insert(u"databases_by_status"_s, QJsonObject{{u"normal"_s, counts.normal},
                                                            {u"paused"_s, counts.paused},
                                                            {u"closed"_s, counts.closed},
                                                            {u"other"_s, counts.other}});
    } else {
        object.insert(u"databases"_s, QJsonValue());
        object.insert(u"databases_by_status"_s, QJsonValue());
    }
    // The compact form has no line feed of its own; the one added here ends the line.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
}
