#pragma once

#include "ClientSort.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>

// The client table: one column per title of the listing and, last, the disconnect column. The rows
// are the listing sorted by the user's choice. A new listing is matched to the rows shown by client
// ID: rows that left are removed, new ones inserted, changed cells updated in place and reordered
// rows moved by a layout change, never by a reset, so the view keeps its selection, current row
// and scroll position across refreshes. When clients come and go in many places at once, the rows
// are replaced in one layout change instead, so that a refresh costs time in proportion to the
// rows whatever changes.
class ClientTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        ActionStateRole = Qt::UserRole + 1, // ActionState of the row's disconnect cell
        SortSymbolRole,                     // header: "chevron.up" or "chevron.down" on the sorted column
        ClientIdRole,                       // the row's first cell
    };
    enum class ActionState { available, disabled, disconnecting };
    Q_ENUM(ActionState)

    explicit ClientTableModel(QObject* parent = nullptr);

    // Shows a new listing, sorted by the current order.
    void setTable(const QStringList& columns, const QList<QStringList>& clients);
    // The client whose disconnection is in flight: its row shows progress, every other row's
    // disconnect cell is disabled.
    void setDisconnectingClientID(const std::optional<QString>& id);

    // A click on the header of `column`.
    void toggleSort(int column);
    ClientSortOrder sortOrder() const { return m_order; }

    const QStringList& columns() const { return m_columns; }
    // The rows in the order shown.
    const QList<QStringList>& sortedClients() const { return m_shown; }
    int actionColumn() const { return int(m_columns.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    ActionState actionState(int row) const;
    // Brings the rows shown to `rows` (with their `keys`), which hold the same clients or others.
    void applyRows(const QList<QStringList>& rows, const QStringList& keys);
    void replaceRows(const QList<QStringList>& rows, const QStringList& keys,
                     const QHash<QString, int>& target, const QSet<QString>& shown);
    void removeRowsNotIn(const QHash<QString, int>& target);
    void reorderLike(const QHash<QString, int>& target);
    void insertRowsFrom(const QList<QStringList>& rows, const QStringList& keys);
    void updateChangedRows(const QList<QStringList>& rows);
    void emitSortHeaderChanged(const ClientSortOrder& before);

    QStringList m_columns;
    QList<QStringList> m_clients; // as listed
    QStringList m_clientKeys;     // one per listed row
    QList<QStringList> m_shown;   // sorted
    QStringList m_shownKeys;
    ClientSortOrder m_order;
    std::optional<QString> m_disconnectingID;
};
