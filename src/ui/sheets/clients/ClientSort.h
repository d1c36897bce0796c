#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// How the client table is sorted: by one column, up or down, or in the order the server listed.
struct ClientSortOrder {
    std::optional<int> column; // none: the order of the listing
    bool ascending = true;

    friend bool operator==(const ClientSortOrder&, const ClientSortOrder&) = default;
};

// A header click: the sorted column flips direction; any other column sorts ascending.
ClientSortOrder toggleSort(ClientSortOrder order, int column);

// The cell of `row` at `column`; empty when the row is shorter.
QString cellValue(const QStringList& row, int column);

// The value of `text` when all of it reads as a decimal number ("12", "-3.5", "1e3", ".5"): no
// white space, no "inf" or "nan", no hexadecimal, and never the empty string.
std::optional<double> decimalNumber(QStringView text);

// Where each row of `rows` goes: position i of the result is the index in `rows` of the row shown
// i-th. Rows are compared pair by pair on their values at the sort column: numerically when both
// read as decimal numbers, otherwise as text the way file browsers order names (case ignored, runs
// of digits by their value). The sort is stable, so equal values keep the listing's order.
std::vector<int> sortedClientOrder(const QList<QStringList>& rows, const ClientSortOrder& order);

// The rows in the order sortedClientOrder() gives.
QList<QStringList> sortedClients(const QList<QStringList>& rows, const ClientSortOrder& order);
