/*
 * Parses a threshold into two optional bounds and a flag, and tests values against them. parse()
 * takes off the "@", splits at the first colon and gives up at the first part that is not a
 * number; alerts() then needs only the stored fields.
 */
#include "ThresholdRange.h"

#include <cmath>

namespace {

// A plain decimal number; QString::toDouble alone would also take "inf", "nan" and spaces.
std::optional<double> number(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        if (!c.isDigit() && c != u'.' && c != u'-' && c != u'+')
            return std::nullopt;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

bool ThresholdRange::alerts(double value) const
{
    // Strict comparisons keep both bounds inside: for 10:20, the value 20 is not outside, so only
    // the "@" form alerts on it.
    const bool outside = (start && value < *start) || (end && value > *end);
    return alertInside ? !outside : outside;
}

std::optional<ThresholdRange> ThresholdRange::parse(const QString& text)
{
    ThresholdRange range;
    range.text = text;
    QStringView rest(text);
    if (rest.startsWith(u'@')) {
        range.alertInside = true;
        rest = rest.mid(1);
    }
    // A second colon stays in the end text, where number() refuses it: "1:2:3" fails on "2:3".
    const qsizetype colon = rest.indexOf(u':');
    QStringView endText = rest;
    if (colon >= 0) {
        const QStringView startText = rest.first(colon);
        endText = rest.mid(colon + 1);
        if (startText != u"~") {
            // An empty start is 0, as the Monitoring Plugins read it.
            range.start = startText.isEmpty() ? std::optional<double>(0.0) : number(startText);
            if (!range.start)
                return std::nullopt;
        }
        if (!endText.isEmpty()) {
            range.end = number(endText);
            if (!range.end)
                return std::nullopt;
        }
        // No end on either side: a range that could never alert.
        if ((startText.isEmpty() || startText == u"~") && endText.isEmpty())
            return std::nullopt;
    } else {
        range.start = 0.0;
        range.end = number(endText);
        if (!range.end)
            return std::nullopt;
    }
    // Equal bounds pass, but a lone "-5" is refused because its implied start is 0.
    if (range.start && range.end && *range.start > *range.end)
        return std::nullopt;
    return range;
}
