#include "ClientSort.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// One row's value at the sort column, prepared once so that comparing is cheap: the number it
// reads as, and the collation key of its text.
struct SortValue {
    std::optional<double> number;
    QCollatorSortKey key;
};

QCollator fileNameCollator()
{
    // The C locale's collation compares code points, which knows neither case nor numbers: such a
    // system gets the collation shared by most languages instead.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

} // namespace

ClientSortOrder toggleSort(ClientSortOrder order, int column)
{
    if (order.column == column)
        return {column, !order.ascending};
    return {column, true};
}

QString cellValue(const QStringList& row, int column)
{
    return column >= 0 && column < row.size() ? row.at(column) : QString();
}

std::optional<double> decimalNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    // The text has a number's shape. Beyond the range of a double it reads as infinity or zero,
    // which is what the conversion gives while reporting the overflow.
    return text.toDouble();
}

std::vector<int> sortedClientOrder(const QList<QStringList>& rows, const ClientSortOrder& order)
{
    std::vector<int> positions(size_t(rows.size()));
    std::iota(positions.begin(), positions.end(), 0);
    if (!order.column)
        return positions;

    const int column = *order.column;
    const QCollator collator = fileNameCollator();
    std::vector<SortValue> values;
    values.reserve(size_t(rows.size()));
    for (const QStringList& row : rows) {
        const QString value = cellValue(row, column);
        values.push_back({decimalNumber(value), collator.sortKey(value)});
    }
    const auto ascendingBefore = [&values](int a, int b) {
        const SortValue& x = values[size_t(a)];
        const SortValue& y = values[size_t(b)];
        if (x.number && y.number)
            return *x.number < *y.number;
        return x.key.compare(y.key) < 0;
    };
    // Deciding numbers and text pair by pair is not transitive for every mixture of values (for
    // example "1.5", "1.10" and "1.7x"); a merge sort stays within bounds and gives a fixed order
    // whatever the comparison says.
    if (order.ascending)
        std::stable_sort(positions.begin(), positions.end(), ascendingBefore);
    else
        std::stable_sort(positions.begin(), positions.end(),
                         [&ascendingBefore](int a, int b) { return ascendingBefore(b, a); });
    return positions;
}

QList<QStringList> sortedClients(const QList<QStringList>& rows, const ClientSortOrder& order)
{
    QList<QStringList> result;
    result.reserve(rows.size());
    for (const int index : sortedClientOrder(rows, order))
        result.append(rows.at(index));
    return result;
}
