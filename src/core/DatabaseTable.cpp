/*
 * Reads cells of a database row by column title instead of by position. Lookups go through one
 * search whose -1 for a missing column is passed straight to QStringList::value(), which then
 * gives an empty string, so a missing column and an empty cell take the same fallback.
 */
#include "DatabaseTable.h"

using namespace Qt::StringLiterals;

namespace DatabaseTable {

const QStringList& knownTitles()
{
    static const QStringList titles{u"ID"_s,        u"File"_s,        u"Clients"_s,
                                    u"Size"_s,      u"Status"_s,      u"Enabled Extended Privileges"_s,
                                    u"Encrypted"_s, u"Is Encrypted"_s};
    return titles;
}

qsizetype columnNamed(const QStringList& columns, const QString& title)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(title, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool isDatabaseTable(const QStringList& columns)
{
    return columnNamed(columns, u"ID"_s) >= 0 || columnNamed(columns, u"File"_s) >= 0;
}

// A row shorter than the header is harmless too: value() gives an empty string past the end.
QString reference(const QStringList& columns, const QStringList& row)
{
    const QString id = row.value(columnNamed(columns, u"ID"_s));
    return id.isEmpty() ? row.value(columnNamed(columns, u"File"_s)) : id;
}

QString fileName(const QStringList& columns, const QStringList& row)
{
    const QString file = row.value(columnNamed(columns, u"File"_s));
    return file.isEmpty() ? reference(columns, row) : file;
}

// The whole cell must match; a missing column, an empty cell or a word such as "Opening" gives
// unknown.
State state(const QStringList& columns, const QStringList& row)
{
    const QString status = row.value(columnNamed(columns, u"Status"_s));
    if (status.compare(u"Normal"_s, Qt::CaseInsensitive) == 0)
        return State::normal;
    if (status.compare(u"Closed"_s, Qt::CaseInsensitive) == 0)
        return State::closed;
    if (status.compare(u"Paused"_s, Qt::CaseInsensitive) == 0)
        return State::paused;
    return State::unknown;
}

} // namespace DatabaseTable
