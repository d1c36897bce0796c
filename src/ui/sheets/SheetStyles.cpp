/*
 * Gives the sheets their shared fonts, translucent greys, title row and Done button. The fonts are
 * derived from TextStyles at each call and not cached. addDoneButton() passes its button on to
 * makeDefaultButton(), so it belongs after the sheet's other push buttons have been created.
 */
#include "SheetStyles.h"

#include "TextStyles.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QFont resizedCaption(qreal factor, QFont::Weight weight)
{
    // Derived from the caption so that every size follows the desktop's font the same way.
    QFont font = TextStyles::subheadline();
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead,
    // rounded because it is a whole number: 13 pixels by 1.3 is 16.9, which gives 17.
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
    // Push buttons inside a dialog are auto-default unless told otherwise. The search is recursive
    // but reaches only buttons that exist by now.
    for (QPushButton* other : sheet->findChildren<QPushButton*>()) {
        // An alert open over the sheet keeps its own default button.
        if (other->window() == sheet)
            other->setAutoDefault(false);
    }
    // A null `button` is accepted and leaves just the loop's effect.
    if (button)
        button->setDefault(true);
}

QHBoxLayout* SheetStyles::addTitleRow(QWidget* bar, const QString& title)
{
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, bar);
    label->setObjectName(QStringLiteral("titleLabel"));
    label->setFont(title3());
    row->addWidget(label);
    row->addStretch(1);
    return row;
}

QPushButton* SheetStyles::addDoneButton(QDialog* sheet, QHBoxLayout* row)
{
    auto* done = new QPushButton(QCoreApplication::translate("SheetStyles", "Done"), sheet);
    done->setObjectName(QStringLiteral("doneButton"));
    QObject::connect(done, &QPushButton::clicked, sheet, &QDialog::accept);
    row->addWidget(done);
    makeDefaultButton(sheet, done);
    return done;
}
