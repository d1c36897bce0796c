/*
 * Lays out a padded column on a painted rounded background, and builds a titled card on top of it.
 * The title row goes into the column first, so content added later lands below it.
 */
#include "SectionCard.h"

#include "NamedColors.h"
#include "TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int padding = 12;
constexpr int spacing = 8;
constexpr qreal cornerRadius = 10;
} // namespace

CardFrame::CardFrame(QWidget* parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(spacing);
}

void CardFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(path, cardFillColor(palette()));
}

SectionCard::SectionCard(const QString& title, QWidget* parent)
    : CardFrame(parent)
    , m_title(new QLabel(title, this))
    , m_titleRow(new QHBoxLayout)
{
    QFont font = TextStyles::subheadline();
    font.setWeight(QFont::DemiBold);
    m_title->setFont(font);
    m_titleRow->setContentsMargins(0, 0, 0, 0);
    m_titleRow->addWidget(m_title);
    // Takes up the free width, which holds the title at the leading edge and pushes an accessory
    // to the trailing one.
    m_titleRow->addStretch(1);
    column()->addLayout(m_titleRow);
}

void SectionCard::setAccessory(QWidget* accessory)
{
    // Appends without replacing, so a second accessory would stand after the first. The layout
    // makes the card the widget's parent and so its owner.
    m_titleRow->addWidget(accessory);
}
