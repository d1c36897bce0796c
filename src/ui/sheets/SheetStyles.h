#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

// The few text sizes and lines the sheets use beyond the main window's own styles.
namespace SheetStyles {

QFont title3();  // a sheet's title: bold, between the headline and the program's name
QFont callout(); // release notes: a little smaller than body text
QFont captionBold();

// Symbols shown as large as a title ("You're Up to Date", ...).
inline constexpr int largeSymbolSize = 40;

// Table and list borders: grey at 40 % opacity.
QColor borderColor();
// Table header cells: grey at 15 % opacity.
QColor headerFillColor();

// A sheet's title row on `bar`: the title in the title font, then the room that pushes whatever
// the caller adds next to the right edge.
QHBoxLayout* addTitleRow(QWidget* bar, const QString& title);

// The "Done" button at the end of `row`: it closes `sheet` as accepted and is the one the Return
// key presses.
QPushButton* addDoneButton(QDialog* sheet, QHBoxLayout* row);

// Makes `button` the one the Return key presses, and stops every other push button of `sheet` from
// taking that role when it gets the focus.
void makeDefaultButton(QDialog* sheet, QPushButton* button);

} // namespace SheetStyles
