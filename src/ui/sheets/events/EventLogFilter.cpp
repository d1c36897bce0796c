/*
 * Decides which log lines the table shows and in what order, working on the roles that
 * EventLogModel provides. A row has to pass the level choice first and then the text search. A
 * changed level or text makes the proxy test its rows again, while sorting compares the typed
 * values of SortRole instead of the displayed strings. The header adds the chevron for the sorted
 * column.
 */
#include "EventLogFilter.h"

#include "ClientTableModel.h"
#include "EventLog.h"
#include "EventLogModel.h"

using namespace Qt::StringLiterals;

EventLogFilter::EventLogFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(EventLogModel::SortRole);
}

void EventLogFilter::setLevels(Levels levels)
{
    // Testing all rows again is costly on a long log, so an unchanged choice stops here.
    if (levels == m_levels)
        return;
    m_levels = levels;
    invalidateFilter();
}

void EventLogFilter::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    invalidateFilter();
}

bool EventLogFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* model = sourceModel();
    const auto level =
        EventLine::Level(model->index(sourceRow, 0, sourceParent).data(EventLogModel::LevelRole).toInt());
    using Level = EventLine::Level;
    switch (m_levels) {
    case Levels::all:
        break;
    case Levels::errorsAndWarnings:
        if (level != Level::Error && level != Level::Warning)
            return false;
        break;
    case Levels::errors:
        if (level != Level::Error)
            return false;
        break;
    case Levels::warnings:
        if (level != Level::Warning)
            return false;
        break;
    case Levels::information:
        if (level != Level::Information)
            return false;
        break;
    }
    // Blanks around the text are ignored, and a text of blanks alone filters nothing.
    const QString text = m_text.trimmed();
    if (text.isEmpty())
        return true;
    // The search reads the display text, so a time is matched as it is formatted on screen, not as
    // its sort value.
    for (int column = 0; column < model->columnCount(sourceParent); ++column) {
        if (model->index(sourceRow, column, sourceParent)
                .data()
                .toString()
                .contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool EventLogFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(EventLogModel::SortRole);
    const QVariant b = right.data(EventLogModel::SortRole);
    // Both values come from the same column and so have the same type; testing one of them is
    // enough.
    if (a != b) {
        if (a.typeId() == QMetaType::QString)
            return a.toString().localeAwareCompare(b.toString()) < 0;
        return a.toLongLong() < b.toLongLong();
    }
    return left.data(EventLogModel::SequenceRole).toLongLong() <
           right.data(EventLogModel::SequenceRole).toLongLong();
}

QVariant EventLogFilter::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == ClientTableModel::SortSymbolRole) {
        if (section != sortColumn())
            return {};
        return sortOrder() == Qt::AscendingOrder ? u"chevron.up"_s : u"chevron.down"_s;
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
}
