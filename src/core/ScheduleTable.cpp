/*
 * Finds the cells of a schedule listing by column title instead of position, so the order of the
 * columns does not matter. A title that is not there gives a negative index, which
 * QStringList::value() turns into an empty string, as it does for a row that is too short. The
 * readers build on that: an empty text leads to a fallback or to no answer.
 */
#include "ScheduleTable.h"

#include "DatabaseTable.h"

using namespace Qt::StringLiterals;

namespace ScheduleTable {

const QStringList& knownTitles()
{
    static const QStringList titles{
        u"ID"_s,       u"Name"_s,     u"Schedule Name"_s,  u"Type"_s,   u"Task Type"_s, u"Last Completed"_s,
        u"Last Run"_s, u"Next Run"_s, u"Next Scheduled"_s, u"Status"_s, u"Enabled"_s};
    return titles;
}

bool isScheduleTable(const QStringList& columns)
{
    return DatabaseTable::columnNamed(columns, u"ID"_s) >= 0;
}

QString reference(const QStringList& columns, const QStringList& row)
{
    return row.value(DatabaseTable::columnNamed(columns, u"ID"_s));
}

QString name(const QStringList& columns, const QStringList& row)
{
    qsizetype column = DatabaseTable::columnNamed(columns, u"Name"_s);
    if (column < 0)
        column = DatabaseTable::columnNamed(columns, u"Schedule Name"_s);
    const QString text = row.value(column);
    // A blank cell falls back just as a missing column does: with ID "7" and an empty name the
    // result is "7".
    return text.isEmpty() ? reference(columns, row) : text;
}

namespace {

std::optional<bool> readsAsSwitch(const QString& text)
{
    static const QStringList on{u"yes"_s, u"true"_s, u"on"_s, u"enabled"_s};
    static const QStringList off{u"no"_s, u"false"_s, u"off"_s, u"disabled"_s};
    if (on.contains(text, Qt::CaseInsensitive))
        return true;
    if (off.contains(text, Qt::CaseInsensitive))
        return false;
    return std::nullopt;
}

} // namespace

std::optional<bool> isEnabled(const QStringList& columns, const QStringList& row)
{
    const qsizetype enabled = DatabaseTable::columnNamed(columns, u"Enabled"_s);
    // Where this column exists it decides alone: a cell reading "maybe" gives nullopt without a
    // look at "Status".
    if (enabled >= 0)
        return readsAsSwitch(row.value(enabled));
    const QString status = row.value(DatabaseTable::columnNamed(columns, u"Status"_s));
    if (status.compare(u"Enabled"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (status.compare(u"Disabled"_s, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace ScheduleTable
