/*
 * Paints the client table's cells without help from the style, measures them, and turns a click on
 * the disconnect symbol into disconnectClicked(). The model's ActionStateRole steers both sides:
 * paint() picks the symbol's colour by it or leaves the symbol out, and editorEvent() accepts a
 * click only in the available state. Both take the symbol's place from actionSymbolRect(), so what
 * is drawn and what can be clicked stay together. Events not consumed here go on to the base
 * class.
 */
#include "ClientTableDelegate.h"

#include "ClientTableModel.h"
#include "NamedColors.h"
#include "SheetStyles.h"
#include "SymbolIcon.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
constexpr int cellInset = 6;
} // namespace

ClientTableDelegate::ClientTableDelegate(int actionSymbolSize, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_symbolSize(actionSymbolSize)
{
}

bool ClientTableDelegate::isActionCell(const QModelIndex& index)
{
    // The model answers this role in every column, so the column test is what singles out the last
    // one. An invalid index gives an invalid value, which ends the test before its null model() is
    // used.
    return index.data(ClientTableModel::ActionStateRole).isValid() &&
           index.column() == index.model()->columnCount(index.parent()) - 1;
}

QRect ClientTableDelegate::actionSymbolRect(const QRect& cell) const
{
    QRect symbol(0, 0, m_symbolSize, m_symbolSize);
    symbol.moveCenter(cell.center());
    return symbol;
}

void ClientTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    painter->save();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = option.palette;
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    painter->fillRect(option.rect,
                      selected ? palette.color(group, QPalette::Highlight) : palette.color(QPalette::Base));

    if (isActionCell(index)) {
        const auto state =
            index.data(ClientTableModel::ActionStateRole).value<ClientTableModel::ActionState>();
        if (state != ClientTableModel::ActionState::disconnecting) {
            QColor color = namedColor(NamedColor::red, palette);
            if (state == ClientTableModel::ActionState::disabled) {
                color = secondaryColor(palette);
                // Halves whatever opacity the secondary colour already has: 0.6 becomes 0.3.
                color.setAlphaF(color.alphaF() * 0.5f);
            }
            const QRect symbol = actionSymbolRect(option.rect);
            painter->drawPixmap(symbol, SymbolIcon::pixmap(u"xmark.circle"_s, color, m_symbolSize,
                                                           painter->device()->devicePixelRatioF()));
        }
    } else {
        painter->setFont(option.font);
        painter->setPen(selected ? palette.color(group, QPalette::HighlightedText)
                                 : palette.color(QPalette::Text));
        const QRect textRect = option.rect.adjusted(cellInset, 0, -cellInset, 0);
        const QString text =
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, textRect.width());
        painter->drawText(textRect, int(Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine), text);
    }

    // Each cell's right and bottom edge; with the table's frame this borders every cell.
    painter->setPen(QPen(SheetStyles::borderColor(), 1));
    // QRect's right and bottom are its last pixels inside, so the lines fall within this cell and
    // the neighbours do not paint over them.
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

QSize ClientTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The taller of text and symbol decides: a font 16 high and a symbol of 14 give max(24, 20) =
    // 24. Both kinds of cell return this height, so a row's cells agree.
    const int height = qMax(option.fontMetrics.height() + 8, m_symbolSize + 6);
    if (isActionCell(index))
        return {m_symbolSize + 2 * cellInset, height};
    return {option.fontMetrics.horizontalAdvance(index.data().toString()) + 2 * cellInset, height};
}

bool ClientTableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease && isActionCell(index)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto state =
            index.data(ClientTableModel::ActionStateRole).value<ClientTableModel::ActionState>();
        // The clickable area reaches 3 pixels beyond the symbol on each side, so a symbol of 14
        // takes clicks in a square of 20. Clicks elsewhere in the cell fall through to the base
        // class.
        if (mouse->button() == Qt::LeftButton && state == ClientTableModel::ActionState::available &&
            actionSymbolRect(option.rect).adjusted(-3, -3, 3, 3).contains(mouse->position().toPoint())) {
            Q_EMIT disconnectClicked(index.row());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
