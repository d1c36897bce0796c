#pragma once

#include <QSortFilterProxyModel>

// The event table as the sheet shows it: only the chosen levels and the lines that contain the filter
// text (in any column, whatever the case), sorted by the column's own order: time and number as
// numbers, the level by severity; equal values keep the order the server wrote them in.
class EventLogFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum class Levels { all, errorsAndWarnings, errors, warnings, information };

    explicit EventLogFilter(QObject* parent = nullptr);

    void setLevels(Levels levels);
    Levels levels() const { return m_levels; }
    void setText(const QString& text);
    QString text() const { return m_text; }

    // Header: the sort chevron the sheets' table header draws.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    Levels m_levels = Levels::all;
    QString m_text;
};
