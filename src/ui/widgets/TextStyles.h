#pragma once

#include <QFont>

// The handful of text styles the windows use, sized relative to the application's font so that
// they follow the desktop's font settings.
namespace TextStyles {

QFont title2();            // the program's name in the header: large, bold
QFont headline();          // the status label: semibold
QFont subheadline();       // card titles and figures
QFont caption();           // small secondary text
QFont monospacedCaption(); // the log

} // namespace TextStyles
