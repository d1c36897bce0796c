#include "SheetStyles.h"

#include "TextStyles.h"

#include <QDialog>
#include <QPushButton>

namespace {

QFont resizedCaption(qreal factor, QFont::Weight weight)
{
    // Derived from the caption so that every size follows the desktop's font the same way.
    QFont font = TextStyles::subheadline();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    font.setWeight(weight);
    return font;
}

} // namespace

QFont SheetStyles::title3()
{
    return resizedCaption(1.3, QFont::Bold);
}

QFont SheetStyles::callout()
{
    return resizedCaption(0.95, QFont::Normal);
}

QFont SheetStyles::captionBold()
{
    QFont font = TextStyles::caption();
    font.setWeight(QFont::Bold);
    return font;
}

QColor SheetStyles::borderColor()
{
    return QColor(128, 128, 128, 102);
}

QColor SheetStyles::headerFillColor()
{
    return QColor(128, 128, 128, 38);
}

void SheetStyles::makeDefaultButton(QDialog* sheet, QPushButton* button)
{
    for (QPushButton* other : sheet->findChildren<QPushButton*>()) {
        // An alert open over the sheet keeps its own default button.
        if (other->window() == sheet)
            other->setAutoDefault(false);
    }
    if (button)
        button->setDefault(true);
}
