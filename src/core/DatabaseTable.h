#pragma once

#include <QString>
#include <QStringList>

// Reading one row of the LIST FILES -s table. Columns are found by their title in any letter
// case, since the tool's versions differ in how they print them.
namespace DatabaseTable {

enum class State { normal, closed, paused, unknown };

// The titles that LIST FILES -s prints, as published write-ups give them: each is one column
// however closely the tool packs it beside the next. "Is Encrypted" is how some versions title
// the last one.
const QStringList& knownTitles();

// The index of the first column titled `title` (case ignored), or -1.
qsizetype columnNamed(const QStringList& columns, const QString& title);

// Whether `columns` are the titles of a database table (an "ID" or a "File" column) rather than
// the first line of some other text.
bool isDatabaseTable(const QStringList& columns);

// How fmsadmin is told which database: the row's ID when the table has one and the cell is not
// empty, otherwise its file name.
QString reference(const QStringList& columns, const QStringList& row);

// The "File" cell; the reference when there is none.
QString fileName(const QStringList& columns, const QStringList& row);

// The "Status" cell read as a state: "Normal", "Closed" or "Paused" in any letter case.
State state(const QStringList& columns, const QStringList& row);

} // namespace DatabaseTable
