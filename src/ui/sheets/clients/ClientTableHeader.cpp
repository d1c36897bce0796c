/*
 * Paints each header section itself: background, title, an optional chevron and the cell's edges.
 * It holds no sort state; the model names the chevron's symbol through SortSymbolRole, and an
 * empty name means that the section is not sorted. A change of order therefore shows once the
 * model signals headerDataChanged() for the sections concerned.
 */
#include "ClientTableHeader.h"

#include "ClientTableModel.h"
#include "NamedColors.h"
#include "SheetStyles.h"
#include "SymbolIcon.h"

#include <QPainter>

namespace {
constexpr int cellInset = 6;
constexpr int chevronSize = 9;
constexpr int chevronGap = 4;
} // namespace

ClientTableHeader::ClientTableHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setFont(SheetStyles::captionBold());
    setSectionsClickable(true);
    setSectionsMovable(false);
    setHighlightSections(false);
    // The built-in indicator stays off because paintSection() draws its own chevron.
    setSortIndicatorShown(false);
    setDefaultAlignment(Qt::AlignLeading | Qt::AlignVCenter);
}

QSize ClientTableHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(fontMetrics().height() + 2 * cellInset);
    return size;
}

void ClientTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    painter->save();
    painter->fillRect(rect, palette().color(QPalette::Base));
    painter->fillRect(rect, SheetStyles::headerFillColor());

    const QColor secondary = secondaryColor(palette());
    QRect content = rect.adjusted(cellInset, 0, -cellInset, 0);
    const QString symbol =
        model()->headerData(logicalIndex, Qt::Horizontal, ClientTableModel::SortSymbolRole).toString();
    // The chevron's room is taken off before the title is cut, so it fits even behind a long
    // title. A sorted section 100 wide has 88 between the insets and leaves 75 for the title; the
    // chevron then starts at most 79 in and ends at 88.
    const int chevronRoom = symbol.isEmpty() ? 0 : chevronSize + chevronGap;
    const QString title =
        fontMetrics().elidedText(model()->headerData(logicalIndex, Qt::Horizontal).toString(), Qt::ElideRight,
                                 content.width() - chevronRoom);
    painter->setFont(font());
    painter->setPen(secondary);
    painter->drawText(content, int(Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine), title);
    if (!symbol.isEmpty()) {
        const int x = content.left() + fontMetrics().horizontalAdvance(title) + chevronGap;
        const QRect chevron(x, rect.center().y() - chevronSize / 2, chevronSize, chevronSize);
        painter->drawPixmap(chevron, SymbolIcon::pixmap(symbol, secondary, chevronSize, devicePixelRatioF()));
    }

    painter->setPen(QPen(SheetStyles::borderColor(), 1));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}
