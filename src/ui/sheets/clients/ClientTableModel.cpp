/*
 * Keeps the clients twice, as listed and as shown in sort order, each list with a parallel list of
 * keys that identify its rows. A new listing and a change of sorting both compute the wanted order
 * from the listed rows and hand it to applyRows(), which turns the shown rows into it through
 * remove, move and insert signals, then signals the cells that changed. Views thereby keep their
 * selection and other persistent indexes on the same client. Only a different number of columns
 * resets the model. The last column holds no listed value; its state comes from the ID being
 * disconnected.
 */
#include "ClientTableModel.h"

#include "ClientListTexts.h"

#include <QHash>
#include <QSet>
#include <QTextDocument>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Eight stretches are still signalled one by one; the ninth switches to replaceRows().
constexpr int separateChangesAtMost = 8;

// A row's identity across listings: its client ID, and which occurrence of that ID it is, so that
// a listing that repeats an ID still gives every row its own key.
QStringList clientKeys(const QList<QStringList>& rows)
{
    QStringList keys;
    keys.reserve(rows.size());
    QHash<QString, int> seen;
    for (const QStringList& row : rows) {
        const QString id = row.value(0);
        // The count starts at 0 for each ID, so the IDs 7, 9, 7 get the occurrences 0, 0, 1. The
        // separator keeps ID and count apart: without it, ID 1 with count 11 and ID 11 with count
        // 1 would share a key. A row without cells counts as having an empty ID.
        keys.append(id + u'\x1f' + QString::number(seen[id]++));
    }
    return keys;
}

// Tooltips read text that looks like markup as markup; user and computer names come from the
// clients themselves, so such text is escaped and shown as it is.
QString plainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return u"<p style='white-space:pre'>"_s + text.toHtmlEscaped() + u"</p>"_s;
}

// Position i of the result takes the item at order[i]: a, b, c with the order 2, 0, 1 gives c, a,
// b. Rows and keys must go through the same order to stay parallel.
template <typename T> QList<T> permuted(const QList<T>& items, const std::vector<int>& order)
{
    QList<T> result;
    result.reserve(items.size());
    for (const int index : order)
        result.append(items.at(index));
    return result;
}

} // namespace

ClientTableModel::ClientTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ClientTableModel::setTable(const QStringList& columns, const QList<QStringList>& clients)
{
    if (columns.size() != m_columns.size()) {
        // Another shape of table: nothing shown can be kept.
        beginResetModel();
        m_columns = columns;
        m_clients = clients;
        m_clientKeys = clientKeys(clients);
        // The sort column is kept even if the new table is too narrow for it. Rows without such a
        // cell then compare as equal and stay in the order of the listing.
        const std::vector<int> order = sortedClientOrder(m_clients, m_order);
        m_shown = permuted(m_clients, order);
        m_shownKeys = permuted(m_clientKeys, order);
        endResetModel();
        return;
    }
    if (columns != m_columns) {
        m_columns = columns;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    }
    m_clients = clients;
    m_clientKeys = clientKeys(clients);
    const std::vector<int> order = sortedClientOrder(m_clients, m_order);
    applyRows(permuted(m_clients, order), permuted(m_clientKeys, order));
}

void ClientTableModel::toggleSort(int column)
{
    // This also turns away the action column, which has no entry in m_columns and cannot be sorted
    // by.
    if (column < 0 || column >= m_columns.size())
        return;
    const ClientSortOrder before = m_order;
    m_order = ::toggleSort(m_order, column);
    // Sorting starts from the listed rows, not from those shown, so equal values fall back to the
    // listing's order whatever was sorted before.
    const std::vector<int> order = sortedClientOrder(m_clients, m_order);
    applyRows(permuted(m_clients, order), permuted(m_clientKeys, order));
    emitSortHeaderChanged(before);
}

void ClientTableModel::emitSortHeaderChanged(const ClientSortOrder& before)
{
    // The old column loses its chevron and the new one gains it. Before the first sort there is no
    // old column, and one left over from a wider table is skipped because its section no longer
    // exists.
    for (const std::optional<int>& column : {before.column, m_order.column}) {
        if (column && *column < m_columns.size())
            Q_EMIT headerDataChanged(Qt::Horizontal, *column, *column);
    }
}

void ClientTableModel::setDisconnectingClientID(const std::optional<QString>& id)
{
    if (id == m_disconnectingID)
        return;
    m_disconnectingID = id;
    // One ID changes the state of every row, from available to disconnecting or disabled or back,
    // so the whole action column is signalled. An empty table has no last row to build the range
    // from.
    if (!m_shown.isEmpty()) {
        const int column = actionColumn();
        Q_EMIT dataChanged(index(0, column), index(int(m_shown.size()) - 1, column));
    }
}

// Makes the shown rows equal to `rows`, whose keys stand at the same positions in `keys`. Keys
// must be unique, since each maps to a single destination.
void ClientTableModel::applyRows(const QList<QStringList>& rows, const QStringList& keys)
{
    QHash<QString, int> target; // where each client goes
    target.reserve(keys.size());
    for (int i = 0; i < keys.size(); ++i)
        target.insert(keys.at(i), i);
    const QSet<QString> shown(m_shownKeys.cbegin(), m_shownKeys.cend());

    // Each stretch of rows that leave or arrive is signalled on its own, and each such signal costs
    // the views work over every row; past a few stretches the rows are replaced in one go.
    int stretches = 0;
    // A row opens a stretch only if the row before it stays. With A B C D E shown and A D wanted,
    // B C and E leave as two stretches. Arrivals are counted the same way, in the wanted order.
    for (int i = 0; i < m_shownKeys.size(); ++i) {
        if (!target.contains(m_shownKeys.at(i)) && (i == 0 || target.contains(m_shownKeys.at(i - 1))))
            ++stretches;
    }
    for (int i = 0; i < keys.size(); ++i) {
        if (!shown.contains(keys.at(i)) && (i == 0 || shown.contains(keys.at(i - 1))))
            ++stretches;
    }
    if (stretches > separateChangesAtMost) {
        replaceRows(rows, keys, target, shown);
    } else {
        // The order matters: reorderLike() needs a destination for every row left, and
        // insertRowsFrom() can only find the gaps once the remaining rows are in their final
        // order.
        removeRowsNotIn(target);
        reorderLike(target);
        insertRowsFrom(rows, keys);
    }
    // Either way the keys now match `keys` position by position, but rows that stayed still hold
    // their old values.
    updateChangedRows(rows);
}

void ClientTableModel::replaceRows(const QList<QStringList>& rows, const QStringList& keys,
                                   const QHash<QString, int>& target, const QSet<QString>& shown)
{
    // The table grows or shrinks at its end only; everything else is one layout change, in which
    // the rows that stay move to their places, arriving clients take the places of leaving ones,
    // and what pointed at a leaving client points nowhere.
    const int oldCount = int(m_shown.size());
    const int newCount = int(rows.size());
    if (newCount > oldCount) {
        beginInsertRows({}, oldCount, newCount - 1);
        // Keys are unique, so there are always at least as many arrivals as added rows. Arrivals
        // beyond that number are left for the places of leaving clients.
        for (int i = 0; i < newCount && m_shown.size() < newCount; ++i) {
            if (!shown.contains(keys.at(i))) {
                m_shown.append(rows.at(i));
                m_shownKeys.append(keys.at(i));
            }
        }
        endInsertRows();
    }

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const int count = int(m_shown.size()); // the larger of the two
    QList<QStringList> placed(count);
    QStringList placedKeys(count);
    std::vector<bool> filled(size_t(count), false);
    // Maps each current row to its new one, with -1 for none. For example, A B C shown and C D
    // wanted: C moves to row 0, D fills row 1, A waits in row 2 for removal, and B, left without a
    // place, keeps -1 and has its indexes cleared.
    std::vector<int> newRowOf(size_t(count), -1);
    for (int row = 0; row < count; ++row) {
        const int to = target.value(m_shownKeys.at(row), -1);
        if (to < 0)
            continue;
        newRowOf[size_t(row)] = to;
        placed[to] = m_shown.at(row); // changed cells are signalled afterwards
        placedKeys[to] = m_shownKeys.at(row);
        filled[size_t(to)] = true;
    }
    for (int to = 0; to < newCount; ++to) {
        if (!filled[size_t(to)]) {
            placed[to] = rows.at(to);
            placedKeys[to] = keys.at(to);
        }
    }
    // Below the new end, leaving clients wait for their removal.
    int spare = newCount;
    for (int row = 0; row < count && spare < count; ++row) {
        if (newRowOf[size_t(row)] < 0) {
            newRowOf[size_t(row)] = spare;
            placed[spare] = m_shown.at(row);
            placedKeys[spare] = m_shownKeys.at(row);
            ++spare;
        }
    }
    // Read only after layoutAboutToBeChanged(), because selection models create persistent indexes
    // in answer to that signal. m_shown is swapped after the loop, but it has `count` rows before
    // and after, so index() accepts every new row.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before) {
        const int to = newRowOf[size_t(old.row())];
        after.append(to < 0 ? QModelIndex() : index(to, old.column()));
    }
    changePersistentIndexList(before, after);
    m_shown = std::move(placed);
    m_shownKeys = std::move(placedKeys);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);

    if (newCount < oldCount) {
        // Only leaving clients stand here, and their persistent indexes become invalid with the
        // removal.
        beginRemoveRows({}, newCount, oldCount - 1);
        m_shown.resize(newCount);
        m_shownKeys.resize(newCount);
        endRemoveRows();
    }
}

void ClientTableModel::removeRowsNotIn(const QHash<QString, int>& target)
{
    // From the bottom up, one run of neighbouring rows at a time.
    int last = int(m_shownKeys.size()) - 1;
    while (last >= 0) {
        if (target.contains(m_shownKeys.at(last))) {
            --last;
            continue;
        }
        // Working upwards leaves the numbers of the rows still to be examined unchanged. With A X
        // Y B Z shown and A B wanted, row 4 goes first, then rows 1 to 2.
        int first = last;
        while (first > 0 && !target.contains(m_shownKeys.at(first - 1)))
            --first;
        beginRemoveRows({}, first, last);
        m_shown.remove(first, last - first + 1);
        m_shownKeys.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
}

void ClientTableModel::reorderLike(const QHash<QString, int>& target)
{
    // Every row shown is in `target` now; they move only when their order there differs.
    std::vector<int> order(size_t(m_shownKeys.size()));
    for (int i = 0; i < m_shownKeys.size(); ++i)
        order[size_t(i)] = i;
    const auto byTarget = [&](int a, int b) {
        return target.value(m_shownKeys.at(a)) < target.value(m_shownKeys.at(b));
    };
    // Unchanged order sends no layout signals, which spares the views a new layout when a refresh
    // only brings new values.
    if (std::is_sorted(order.begin(), order.end(), byTarget))
        return;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::sort(order.begin(), order.end(), byTarget);
    // `order` tells which old row comes to a position; persistent indexes need the inverse. Moving
    // A B C to C A B gives the order 2, 0, 1 and the new rows 1, 2, 0.
    std::vector<int> newRowOf(order.size());
    for (size_t position = 0; position < order.size(); ++position)
        newRowOf[size_t(order[position])] = int(position);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(index(newRowOf[size_t(old.row())], old.column()));
    changePersistentIndexList(before, after);
    m_shown = permuted(m_shown, order);
    m_shownKeys = permuted(m_shownKeys, order);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ClientTableModel::insertRowsFrom(const QList<QStringList>& rows, const QStringList& keys)
{
    // The rows shown are now `keys` with some missing, in the same order: each run of missing
    // keys is inserted where it belongs.
    int shown = 0;
    int wanted = 0;
    while (wanted < keys.size()) {
        if (shown < m_shownKeys.size() && m_shownKeys.at(shown) == keys.at(wanted)) {
            ++shown;
            ++wanted;
            continue;
        }
        int end = wanted;
        // The run ends at the next row already shown, or at the end of `keys` when none is left.
        // With A D shown and A B C D wanted, B and C form one run and are inserted as rows 1 to 2.
        while (end < keys.size() && !(shown < m_shownKeys.size() && m_shownKeys.at(shown) == keys.at(end)))
            ++end;
        const int count = end - wanted;
        beginInsertRows({}, shown, shown + count - 1);
        // Makes room for the whole run at once, then fills it before endInsertRows() lets the
        // views read the new rows.
        m_shown.insert(shown, count, {});
        m_shownKeys.insert(shown, count, {});
        std::copy(rows.cbegin() + wanted, rows.cbegin() + end, m_shown.begin() + shown);
        std::copy(keys.cbegin() + wanted, keys.cbegin() + end, m_shownKeys.begin() + shown);
        endInsertRows();
        shown += count;
        wanted = end;
    }
}

// Needs `rows` to hold the same clients in the same order as those shown. Neighbouring changed
// rows share one signal, and equal rows send none.
void ClientTableModel::updateChangedRows(const QList<QStringList>& rows)
{
    const int lastColumn = actionColumn();
    int row = 0;
    while (row < m_shown.size()) {
        if (m_shown.at(row) == rows.at(row)) {
            ++row;
            continue;
        }
        const int first = row;
        while (row < m_shown.size() && m_shown.at(row) != rows.at(row)) {
            m_shown[row] = rows.at(row);
            ++row;
        }
        // The range includes the action column, whose tooltip and accessible text are built from
        // the row's values.
        Q_EMIT dataChanged(index(first, 0), index(row - 1, lastColumn));
    }
}

ClientTableModel::ActionState ClientTableModel::actionState(int row) const
{
    if (!m_disconnectingID)
        return ActionState::available;
    // Compares the plain ID, not the key, so rows that repeat the ID all show as disconnecting.
    // Every other row is disabled until the ID is cleared.
    return m_shown.at(row).value(0) == *m_disconnectingID ? ActionState::disconnecting
                                                          : ActionState::disabled;
}

int ClientTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int ClientTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : actionColumn() + 1;
}

QVariant ClientTableModel::data(const QModelIndex& index, int role) const
{
    // Keeps the row lookups below in range, since at() does not tolerate a bad index.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QStringList& row = m_shown.at(index.row());
    const bool isAction = index.column() == actionColumn();
    switch (role) {
    case Qt::DisplayRole:
        return isAction ? QVariant() : QVariant(cellValue(row, index.column()));
    case Qt::ToolTipRole:
        // Built from the accessible text, so both roles say the same and the action cell needs its
        // wording only once.
        return plainToolTip(data(index, Qt::AccessibleTextRole).toString());
    case Qt::AccessibleTextRole:
        if (isAction) {
            if (actionState(index.row()) == ActionState::disconnecting)
                return tr("Disconnecting %1").arg(ClientListTexts::userName(m_columns, row));
            return ClientListTexts::disconnectHelp(m_columns, row);
        }
        return cellValue(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeading | Qt::AlignVCenter));
    case ActionStateRole:
        // Answered for every column, not just the action column; callers must check the column
        // themselves.
        return QVariant::fromValue(actionState(index.row()));
    case ClientIdRole:
        return row.value(0);
    default:
        return {};
    }
}

QVariant ClientTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The action column passes this test although m_columns has no title for it, so each role
    // below that reads a title checks isAction first.
    if (orientation != Qt::Horizontal || section < 0 || section > actionColumn())
        return QAbstractTableModel::headerData(section, orientation, role);
    const bool isAction = section == actionColumn();
    switch (role) {
    case Qt::DisplayRole:
        return isAction ? QString() : m_columns.at(section);
    case Qt::AccessibleTextRole:
        return isAction ? tr("Disconnect") : m_columns.at(section);
    case Qt::ToolTipRole:
        return isAction ? QVariant() : QVariant(plainToolTip(m_columns.at(section)));
    case SortSymbolRole:
        // Without a sort column the optional is empty and equals no section, so no chevron is
        // named.
        if (m_order.column == section)
            return m_order.ascending ? u"chevron.up"_s : u"chevron.down"_s;
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeading | Qt::AlignVCenter));
    default:
        return {};
    }
}

Qt::ItemFlags ClientTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The cell stays selectable in every state and only loses its enabled flag, for all rows at
    // once, while a disconnection is under way.
    if (index.column() == actionColumn() && actionState(index.row()) != ActionState::available)
        return Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
