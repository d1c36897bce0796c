#pragma once

#include <QIcon>

// The program's icon: our drawing, built into the resources. Made on first use and kept for the
// life of the process.
namespace AppIcon {

QIcon icon();

// Resource path of the drawing.
QString resourcePath();

} // namespace AppIcon
