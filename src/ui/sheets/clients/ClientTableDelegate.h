#pragma once

#include <QStyledItemDelegate>

// Draws the client table's cells: the value on one line, cut off at the end, inset by 6 pixels,
// with a thin grey border; and in the last column the red disconnect symbol, which reports a
// click on it. The row being disconnected shows a progress indicator there instead (an index
// widget placed by the view), so the delegate leaves that cell empty.
class ClientTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ClientTableDelegate(int actionSymbolSize, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the disconnect symbol of a cell is drawn.
    QRect actionSymbolRect(const QRect& cell) const;

Q_SIGNALS:
    // The disconnect symbol of `row` was clicked while it could be.
    void disconnectClicked(int row);

private:
    static bool isActionCell(const QModelIndex& index);
    int m_symbolSize;
};
