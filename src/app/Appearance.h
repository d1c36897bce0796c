#pragma once

#include "AppAppearance.h"

#include <QPalette>

// Light and dark on Linux: the Fusion style with a light or a dark palette set on the whole
// application, which every open window picks up; "system" goes back to the desktop's own palette.
namespace Appearance {

QPalette lightPalette();
QPalette darkPalette();

// Applies `appearance` to the application at once.
void apply(AppAppearance appearance);

} // namespace Appearance
