/*
 * Turns server state, counts and times into the translated words and the colours shown for them.
 * The functions keep no state and take what they need as arguments, so the same input in the same
 * language and locale gives the same result. For the statistics row, statsRowForm() picks the form
 * first, and that form then decides whether statsHint() has anything to say. checkedText() relies
 * on timeFormatWithoutZone() to clean the locale's format before the time is written with it.
 */
#include "StatusPresentation.h"

#include <QCoreApplication>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool isZoneSeparator(QChar c)
{
    // Besides white space and the ASCII comma and semicolon, this takes the Arabic, ideographic
    // and fullwidth commas, which localized formats may use.
    return c.isSpace() || c == u',' || c == u';' || c == u'\u060c' || c == u'\u3001' || c == u'\uff0c';
}

// A null QChar means that `opening` is no opening bracket; the caller tests for that before
// comparing. The last pair is the fullwidth parentheses.
QChar closingBracket(QChar opening)
{
    switch (opening.unicode()) {
    case u'(':
        return u')';
    case u'[':
        return u']';
    case u'\uff08':
        return u'\uff09';
    default:
        return {};
    }
}

} // namespace

QString timeFormatWithoutZone(const QString& format)
{
    QString result = format;
    bool quoted = false;
    qsizetype i = 0;
    while (i < result.size()) {
        if (result.at(i) == u'\'') {
            // A doubled quote, which stands for a literal one, flips the flag twice and so leaves
            // it as it was.
            quoted = !quoted;
            ++i;
            continue;
        }
        if (quoted || result.at(i) != u't') {
            ++i;
            continue;
        }
        qsizetype first = i;
        qsizetype end = i + 1;
        // A run such as "tttt" is one field and is removed whole.
        while (end < result.size() && result.at(end) == u't')
            ++end;
        // A zone in brackets goes with its brackets: "(t)" would otherwise read "()".
        if (first > 0 && end < result.size() && !closingBracket(result.at(first - 1)).isNull() &&
            result.at(end) == closingBracket(result.at(first - 1))) {
            --first;
            ++end;
        }
        // And with what joined it to the rest, on one side only, so that the fields around it keep
        // theirs: ", t" at the end, "t " at the start. A dot stays: in "'ч'. t" it ends a word.
        while (first > 0 && isZoneSeparator(result.at(first - 1)))
            --first;
        // Only a zone at the very start takes the separators after it: "t h:mm" becomes "h:mm",
        // while "h:mm t" has already lost its space on the left.
        if (first == 0) {
            while (end < result.size() && isZoneSeparator(result.at(end)))
                ++end;
        }
        result.remove(first, end - first);
        // The text after the cut has moved to `first`, so the scan goes on there and finds any
        // further zone field.
        i = first;
    }
    return result.simplified();
}

QString statusLabel(ServerStatus status)
{
    switch (status) {
    case ServerStatus::running:
        return QCoreApplication::translate("StatusPresentation", "Running");
    case ServerStatus::stopped:
        return QCoreApplication::translate("StatusPresentation", "Stopped");
    case ServerStatus::serviceOffline:
        return QCoreApplication::translate("StatusPresentation", "Service Offline");
    case ServerStatus::unknown:
        return QCoreApplication::translate("StatusPresentation", "Unknown");
    }
    return QCoreApplication::translate("StatusPresentation", "Unknown");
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
    // The status is tested before the user name, so a stopped server without credentials gets the
    // hint about running, not the one about credentials.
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
        return QCoreApplication::translate("StatusPresentation",
                                           "Clients and databases are shown while the server is running");
    case StatsRowForm::credentialsHint:
        return QCoreApplication::translate("StatusPresentation",
                                           "Set admin credentials in Settings to see clients and databases");
    case StatsRowForm::figures:
        break;
    }
    return {};
}

QString statFigureText(std::optional<int> count, const QString& noun, const std::optional<QString>& error)
{
    // A known count wins over `error`, which matters only when there is no count.
    if (!count)
        return error ? QCoreApplication::translate("StatusPresentation", "Unavailable")
                     : QCoreApplication::translate("StatusPresentation", "Checking…");
    // Qt has no plural form for a negative count, which only a broken listing could give: it reads
    // as many.
    const int form = *count < 0 ? std::numeric_limits<int>::max() : *count;
    // Only the exact noun "hosted database" selects the database text; any other gets the client
    // text.
    const QString text =
        noun == u"hosted database"_s
            ? QCoreApplication::translate("StatusPresentation", "%n hosted databases", nullptr, form)
            : QCoreApplication::translate("StatusPresentation", "%n connected clients", nullptr, form);
    // For -1 the text is first built with 2147483647, and that number is then swapped for "-1".
    return *count < 0 ? QString(text).replace(QString::number(form), QString::number(*count)) : text;
}

QString checkedText(const QDateTime& lastChecked, const QLocale& locale)
{
    if (!lastChecked.isValid())
        return {};
    // The locale's long time format has the seconds; its time-zone part is dropped.
    const QString format = timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
    return QCoreApplication::translate("StatusPresentation", "Checked %1")
        .arg(locale.toString(lastChecked.time(), format));
}

QString elapsedText(qint64 seconds)
{
    // A negative duration reads "0:00".
    seconds = qMax<qint64>(0, seconds);
    const auto twoDigits = [](qint64 value) { return QString::number(value).rightJustified(2, u'0'); };
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    // 3723 seconds give 1 hour, 62 % 60 = 2 minutes and 3 seconds, so "1:02:03"; below an hour the
    // minutes lead without padding, as in "0:42".
    if (hours > 0)
        return QString::number(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(seconds % 60);
    return QString::number(minutes) + u':' + twoDigits(seconds % 60);
}
