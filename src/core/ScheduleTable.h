#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Reading one row of the LIST SCHEDULES -s table. No sample of the real listing is published: the
// titles below are what the server's console calls these columns, each found by name in any
// letter case; a listing without an "ID" column is not taken for a table.
namespace ScheduleTable {

// The titles known by name, each one column however closely the tool packs it.
const QStringList& knownTitles();

// Whether `columns` are the titles of a schedule table: it has an "ID" column, the only way the
// commands can name a schedule.
bool isScheduleTable(const QStringList& columns);

// The "ID" cell: how RUN, ENABLE and DISABLE SCHEDULE name the schedule.
QString reference(const QStringList& columns, const QStringList& row);

// The "Name" (or "Schedule Name") cell; the reference when there is none.
QString name(const QStringList& columns, const QStringList& row);

// Whether the schedule is on: an "Enabled" cell reading yes/true/on/enabled or no/false/off/
// disabled, else a "Status" cell reading "Enabled" or "Disabled" (any case). None when neither
// says.
std::optional<bool> isEnabled(const QStringList& columns, const QStringList& row);

} // namespace ScheduleTable
