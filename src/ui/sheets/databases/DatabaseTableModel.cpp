/*
 * Answers for the action column of the databases table and leaves the other cells and headers to
 * ClientTableModel.
 */
#include "DatabaseTableModel.h"

#include "DatabaseTable.h"

using namespace Qt::StringLiterals;

QVariant DatabaseTableModel::data(const QModelIndex& index, int role) const
{
    // An index that fails the check goes to the base class too, so the switch below sees just
    // valid top-level cells of the action column.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        index.column() != actionColumn())
        return ClientTableModel::data(index, role);
    // The buttons are widgets of their own; the cell under them is drawn as an empty one.
    switch (role) {
    case Qt::AccessibleTextRole:
        return tr("Commands for %1").arg(DatabaseTable::fileName(columns(), sortedClients().at(index.row())));
    case Qt::TextAlignmentRole:
        return ClientTableModel::data(index, role);
    default:
        return {};
    }
}

QVariant DatabaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Assistive tools get a name for the column; the visible header text still comes from the base
    // class.
    if (orientation == Qt::Horizontal && section == actionColumn() && role == Qt::AccessibleTextRole)
        return tr("Commands");
    return ClientTableModel::headerData(section, orientation, role);
}
