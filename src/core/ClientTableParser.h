#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The column titles and the rows of a LIST CLIENTS table. Every row has one cell per title, and
// its first cell is the numeric client ID.
struct ClientTable {
    QStringList header;
    QList<QStringList> rows;
};

// Reading the tables that fmsadmin prints. Pure functions: no state, no failure; text that is not
// a table still gives a (possibly empty) table.
//
// Positions are counted in characters as the user sees them (extended grapheme clusters), so an
// accented name does not shift the columns after it. To trim is to remove tabs and Unicode space
// separators (category Zs) from both ends; line ends are not white space.
namespace ClientTableParser {

// "Client ID", "User Name", "Computer Name", "Type", "Privilege": the titles used when the output
// has no header line.
const QStringList& fallbackClientHeader();

// The non-blank lines of `output`, each trimmed. Lines end at a line feed; a carriage return
// directly before a line feed is removed with it.
QStringList dataLines(const QString& output);

// Where columns start in one line: at position 0 unless the line starts with a space, and at
// every other character that follows two or more spaces (U+0020 only).
QList<qsizetype> columnStartOffsets(const QString& line);

// One trimmed cell per position of the ascending `positions`; the last runs to the end of the
// line, and a position at or past the end gives an empty cell.
QStringList slice(const QString& line, const QList<qsizetype>& positions);

// Columns found from the spacing of all lines together; the first line whose first cell is not
// all numeric is the header, the lines whose first cell is all numeric are the rows, the rest is
// ignored. Without a header line the titles come from fallbackClientHeader() and "Column N".
ClientTable parseClientTable(const QString& output);

// A table whose first non-blank line is the header and every further line a row, whatever its
// first cell holds (LIST FILES -s, which may have no numeric ID column). Each of `knownTitles`
// found in the header (any letter case, as whole words) is one column even when a single space
// parts it from its neighbours; the rest is split as parseClientTable() splits it. Empty for
// blank output.
ClientTable parseHeadedTable(const QString& output, const QStringList& knownTitles = {});

// The number of lines that mention ".fmp12" in any letter case (LIST FILES output).
int parseFileCount(const QString& output);

} // namespace ClientTableParser
