#pragma once

#include "ClientTableModel.h"

// The databases table: the client table's columns, sorting and in-place updates, with the rows
// keyed by their first cell (the ID, or the file name when there is no ID column) and a last
// column that holds each row's command buttons, which the sheet places there.
class DatabaseTableModel : public ClientTableModel {
    Q_OBJECT
public:
    using ClientTableModel::ClientTableModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
