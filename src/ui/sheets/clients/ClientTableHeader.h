#pragma once

#include <QHeaderView>

// The client table's header row: each title bold in the small secondary text on a light grey
// cell, inset by 6 pixels, followed on the sorted column by a chevron that points up for
// ascending and down for descending order.
class ClientTableHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit ClientTableHeader(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
