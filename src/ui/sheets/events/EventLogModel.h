#pragma once

#include "EventLog.h"

#include <QAbstractTableModel>
#include <QList>

// The lines of the server's event log as a table: time, level, number and message, in the order the
// server wrote them, at most `maxRows` of the newest. It knows nothing of how they are read.
class EventLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, LevelColumn, NumberColumn, MessageColumn, ColumnCount };
    enum Role {
        SortRole = Qt::UserRole + 1, // what the column sorts by: a number, or text
        LevelRole,                   // EventLine::Level as an int
        SequenceRole,                // the line's place in the log: later lines have larger numbers
    };

    explicit EventLogModel(int maxRows, QObject* parent = nullptr);

    // Adds lines written after those shown (oldest first), dropping the oldest beyond maxRows.
    void appendLines(const QList<EventLine>& lines);
    void replaceLines(const QList<EventLine>& lines);

    const EventLine& line(int row) const { return m_rows.at(row).line; }
    int maxRows() const { return m_maxRows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The time as the sheet shows it: the date and the time to the second, in local time.
    static QString timeText(const QDateTime& time);

private:
    struct Row {
        EventLine line;
        qint64 sequence;
        qint64 sortTime; // msecs since the epoch; a line without a time takes the time of the line before
    };
    void addRows(const QList<EventLine>& lines, QList<Row>& to);

    int m_maxRows;
    QList<Row> m_rows;
    qint64 m_nextSequence = 0;
};
