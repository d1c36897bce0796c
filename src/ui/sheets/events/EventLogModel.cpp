/*
 * Keeps a bounded window of log lines and serves them to views as a table. New lines enter through
 * replaceLines() or appendLines(), which both trim to the newest m_maxRows and use addRows() to
 * give each row a sequence number and a time to sort by. data() then offers the display texts
 * alongside separate values for sorting and filtering, so a proxy need not parse what is shown.
 */
#include "EventLogModel.h"

#include "NamedColors.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

EventLogModel::EventLogModel(int maxRows, QObject* parent)
    : QAbstractTableModel(parent)
    , m_maxRows(maxRows)
{
}

// Sequence numbers keep counting across calls, even after a reset, so a later line has a larger
// number than any line added before it.
void EventLogModel::addRows(const QList<EventLine>& lines, QList<Row>& to)
{
    // A line without a valid time inherits the previous one, so it stays beside its neighbours
    // when sorted: times 1000, none, 3000 give 1000, 1000, 3000. With no row before it the value
    // is 0.
    qint64 lastTime = to.isEmpty() ? 0 : to.constLast().sortTime;
    for (const EventLine& line : lines) {
        if (line.time.isValid())
            lastTime = line.time.toMSecsSinceEpoch();
        to.append({line, m_nextSequence++, lastTime});
    }
}

void EventLogModel::replaceLines(const QList<EventLine>& lines)
{
    beginResetModel();
    m_rows.clear();
    // Lines arrive oldest first, so the tail of the list is the part to keep.
    addRows(lines.size() > m_maxRows ? lines.mid(lines.size() - m_maxRows) : lines, m_rows);
    endResetModel();
}

void EventLogModel::appendLines(const QList<EventLine>& lines)
{
    // An empty batch would give beginInsertRows() a last row before its first.
    if (lines.isEmpty())
        return;
    // Cutting the batch to m_maxRows first also means that the excess below cannot be larger than
    // the number of rows held.
    const QList<EventLine> added = lines.size() > m_maxRows ? lines.mid(lines.size() - m_maxRows) : lines;
    // With a limit of 500, 490 rows and 30 new lines, the excess is 20: rows 0 to 19 go, 470
    // remain, and the new ones become rows 470 to 499.
    const qsizetype excess = m_rows.size() + added.size() - m_maxRows;
    if (excess > 0) {
        // The oldest rows leave before the insertion is announced, since its row numbers are taken
        // from the shortened list. Both ranges include their last row, hence the - 1.
        beginRemoveRows({}, 0, int(excess - 1));
        m_rows.remove(0, excess);
        endRemoveRows();
    }
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + added.size() - 1));
    addRows(added, m_rows);
    endInsertRows();
}

int EventLogModel::rowCount(const QModelIndex& parent) const
{
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int EventLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString EventLogModel::timeText(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    const QDateTime local = time.toLocalTime();
    const QLocale locale;
    // The date follows the user's locale, but the time has a fixed pattern so that seconds are
    // always shown.
    return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(local.time(), u"HH:mm:ss");
}

QVariant EventLogModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    const EventLine& line = row.line;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case TimeColumn:
            return timeText(line.time);
        case LevelColumn:
            return line.levelText;
        case NumberColumn:
            return line.number;
        case MessageColumn:
            return line.message;
        }
        return {};
    case Qt::ToolTipRole:
        // The tip exists for the time and message cells alone. Host and time are added when the
        // line has them, the time with its milliseconds, which the cell leaves out.
        if (index.column() == MessageColumn || index.column() == TimeColumn) {
            // The whole message, and where the time came from.
            QString tip = line.message;
            if (!line.host.isEmpty())
                tip += QLatin1Char('\n') + tr("Host: %1").arg(line.host);
            if (line.time.isValid())
                tip += QLatin1Char('\n') + line.time.toString(Qt::ISODateWithMs);
            return tip;
        }
        return {};
    case Qt::ForegroundRole:
        if (index.column() == LevelColumn && line.level == EventLine::Level::Error)
            return namedColor(NamedColor::red, QGuiApplication::palette());
        if (index.column() == LevelColumn && line.level == EventLine::Level::Warning)
            return namedColor(NamedColor::orange, QGuiApplication::palette());
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == NumberColumn)
            return QVariant::fromValue(Qt::AlignTrailing | Qt::AlignVCenter);
        return {};
    case SortRole:
        switch (index.column()) {
        case TimeColumn:
            return row.sortTime;
        case LevelColumn:
            // By severity: errors first in ascending order.
            return int(line.level);
        case NumberColumn: {
            bool isNumber = false;
            const qlonglong number = line.number.toLongLong(&isNumber);
            // Text that is not a number, including an empty one, sorts as -1 and so comes before
            // numbers from 0 up.
            return isNumber ? number : -1;
        }
        case MessageColumn:
            return line.message;
        }
        return {};
    case LevelRole:
        return int(line.level);
    case SequenceRole:
        return row.sequence;
    }
    return {};
}

QVariant EventLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TimeColumn:
        return tr("Time");
    case LevelColumn:
        return tr("Level");
    case NumberColumn:
        return tr("Event");
    case MessageColumn:
        return tr("Message");
    }
    return {};
}
