#pragma once

#include <QIcon>

// The program's icon: our drawing from the resources, or the application's window icon when that
// cannot be read. Loaded on first use and kept for the life of the process.
namespace AppIcon {

QIcon icon();

// Resource path of the drawing.
QString resourcePath();

// The drawing, or the fallback when `path` does not hold a readable image.
QIcon load(const QString& path);

} // namespace AppIcon
