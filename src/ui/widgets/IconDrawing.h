#pragma once

#include <QImage>
#include <QString>

// How the program's SVG drawings become pixels, shared by the windows and by the build tool that
// draws ahead of time the sizes the main window shows, so that both give the same bits. A window
// takes what the build drew when it is there, and draws from the SVG only the sizes it is not.
//
// The SVG is drawn by Qt's own SVG icon engine, a plugin that Qt loads when it first meets an SVG
// icon: the program itself does not link Qt's SVG library, which would otherwise be loaded before
// the first frame for drawings the build has already made.
namespace IconDrawing {

// The drawing at `svgPath`, `pixels` square, antialiased, premultiplied ARGB; a null image when it
// cannot be read.
QImage picture(const QString& svgPath, int pixels);

// A monochrome symbol's coverage `pixels` square (Alpha8): black keeps its coverage and white
// removes it, so white strokes drawn over black become holes. A null image when it cannot be read.
QImage coverage(const QString& svgPath, int pixels);

// What the build drew of `name` ("gearshape", "AppIcon") at `pixels` square, read from the
// resources, or a null image when that size was not drawn ahead. src/ui/CMakeLists.txt names them
// `<name>@<pixels>.alpha` (the coverage) and `<name>@<pixels>.argb` (the picture): the tool's
// output row by row with no padding, in the byte order of the machine that built the program,
// which is the one it runs on.
QImage predrawnCoverage(const QString& name, int pixels);
QImage predrawnPicture(const QString& name, int pixels);

// How many drawings were made from an SVG in this process: the main window's first frame makes
// none at the scales drawn ahead.
int drawnFromSvg();

} // namespace IconDrawing
